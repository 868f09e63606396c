/*
 * Finds the templates to keep by following references from live objects. `TraceFrom` first walks
 * the trees that are not templates; each field copy calls `Remap`, which climbs to the root of the
 * named object and passes it to `Hold`. `Hold` queues a newly held template, and the queue is
 * traced in turn until it is empty.
 */
#include "engine/scene/internal/TemplateTracer.h"

#include <utility>

#include "base/reflect/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

/// The root of the tree that `target` belongs to.
const GameObject* RootOf(Tracked* target) {
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (const auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
    if (!object) return nullptr;
    // A field may name a child deep in a template; climbing to the top makes it hold the whole
    // tree.
    for (Transform* parent = object->transform()->parent(); parent; parent = parent->parent()) {
        object = parent->gameObject();
    }
    return object;
}

}  // namespace

TemplateTracer::TemplateTracer(const std::vector<GameObject*>& templates, Links links)
    : templates(templates.begin(), templates.end()), links(std::move(links)) {}

void TemplateTracer::Hold(const GameObject& root) const {
    // The insertion fails for a template already held, which ends the recursion when two templates
    // link to each other.
    if (!templates.contains(&root) || !held.insert(&root).second) return;
    pending.push_back(&root);
    if (const auto linked = links.find(&root); linked != links.end()) {
        for (const GameObject* other : linked->second) Hold(*other);
    }
}

void TemplateTracer::TraceFrom(const std::vector<GameObject*>& roots) {
    for (const GameObject* root : roots) {
        if (!templates.contains(root)) Trace(*root);
    }
    while (!pending.empty()) {
        const GameObject* next = pending.back();
        // Taken off before the trace, which may push further templates.
        pending.pop_back();
        Trace(*next);
    }
}

void TemplateTracer::Trace(const GameObject& object) {
    for (Component* component : object.components()) TraceFields(*component);
    for (const GameObject* child : object.children()) Trace(*child);
}

void TemplateTracer::TraceFields(Component& component) {
    const TypeInfo& type = component.type();
    if (!type.create) return;
    // The scratch copy is never attached, so it gets no callbacks; it only carries the fields.
    const std::shared_ptr<void> scratch = type.create();
    type.Copy(component.record(), scratch.get(), *this);
}

Tracked* TemplateTracer::Remap(Tracked* original) const {
    if (const GameObject* root = original ? RootOf(original) : nullptr) Hold(*root);
    return original;
}

}  // namespace gorath
