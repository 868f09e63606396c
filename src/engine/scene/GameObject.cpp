/*
 * Creates, finds and alters nodes of the scene tree, leaving the tree's bookkeeping to the world's
 * Hierarchy. Changes here are made first and then followed by Refresh or SyncState, which act on
 * the new state.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Hierarchy.h"

namespace gorath {
namespace {

// Depth first, skipping inactive subtrees. For "A/B", an A on this level has its children searched
// for "B", anchored so that B must be a direct child. If that fails and the search is not
// anchored, the whole path is tried again below A.
GameObject* FindActive(const std::vector<GameObject*>& candidates, std::string_view path,
                       bool isAnchored) {
    const auto slash = path.find('/');
    for (GameObject* object : candidates) {
        if (!object->activeSelf()) continue;
        GameObject* found = nullptr;
        if (object->name() == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return object;
            found = FindActive(object->children(), path.substr(slash + 1), true);
        }
        if (!found && !isAnchored) found = FindActive(object->children(), path, false);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    Hierarchy& hierarchy = World::Get<Hierarchy>();
    GameObject& object = hierarchy.CreateDormant(std::move(name), nullptr);
    hierarchy.Move(object, parent ? parent->gameObject().get() : nullptr);
    hierarchy.Refresh(object);
    return &object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    const bool isAnchored = path.starts_with('/');
    return FindActive(roots(), path.substr(isAnchored ? 1 : 0), isAnchored);
}

const std::vector<GameObject*>& GameObject::roots() {
    return World::Get<Hierarchy>().roots();
}

std::string GameObject::path() const {
    return parent ? parent->path() + "/" + objectName : objectName;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("No layer " + std::to_string(layer));
    layerIndex = layer;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again ends here, without a new shape count or a refresh.
    if (std::exchange(isActiveSelf, active) == active) return;
    NoteShapeChanged();
    World::Get<Hierarchy>().Refresh(*this);
}

void GameObject::NoteShapeChanged() {
    // Walks up to the root, so a reader can watch a whole subtree through its top object's count.
    for (GameObject* object = this; object; object = object->parent) ++object->shapeCount;
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type) {
    if (isDestroyed()) throw MissingReference();
    const Ref<Component> component = &World::Get<Hierarchy>().Attach(*this, type);
    // Must follow Attach, since SyncState treats a component without an owner as inactive.
    component->SyncState();
    return component;
}

}  // namespace gorath
