/*
 * Keeps the tree of objects in two lists of roots, one for the scene and one for dormant objects,
 * and changes it in stages: flags and links are brought up to date first, then callbacks go to
 * components gathered beforehand. Immediate and delayed destruction meet in DestroyNow. Victims
 * are marked, get their last callbacks, are unlinked and then move to `destroyed`, which holds
 * their memory until FreeDestroyed runs. Because callbacks can re-enter these functions, the marks
 * are set before the first callback and make a second destruction of the same victim a no-op.
 */
#include "engine/scene/internal/Hierarchy.h"

#include <stdexcept>

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Clock.h"

namespace gorath {

void Destroy(Object* object, float delay) {
    if (object) World::Get<Hierarchy>().Doom(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (object) World::Get<Hierarchy>().DestroyNow(*object);
}

// The list is chosen from the object's present `parent` and `isDormant`. To relink an object,
// erase it from this list before changing either field, and ask again afterwards for the new list.
std::vector<GameObject*>& Hierarchy::SiblingsOf(const GameObject& object) {
    if (object.parent) return object.parent->childObjects;
    return object.isDormant ? dormantRoots : sceneRoots;
}

GameObject& Hierarchy::CreateDormant(std::string name, GameObject* parent) {
    const auto object = std::make_shared<GameObject>();
    // The object holds itself alive through `self`, so the lists of plain pointers own nothing.
    // Release later hands that ownership to `destroyed`.
    object->memory = object->self = object;
    object->objectName = std::move(name);
    object->parent = parent;
    // Set on dormant roots only. An object below a parent stays out of the scene because that
    // parent is inactive.
    object->isDormant = !parent;
    object->node = &static_cast<Transform&>(Attach(*object, TypeOf<Transform>()));
    SiblingsOf(*object).push_back(object.get());
    if (parent) parent->NoteShapeChanged();
    return *object;
}

Component& Hierarchy::Attach(GameObject& object, const TypeInfo& type) {
    // A type without a factory, or one that is not tracked, yields null here and ends in the
    // exception below.
    const std::shared_ptr<void> record = type.create && type.asTracked ? type.create() : nullptr;
    auto* component = record ? dynamic_cast<Component*>(type.asTracked(record.get())) : nullptr;
    if (!component) throw std::invalid_argument(type.name + " cannot be added as a component");
    // This pointer shares ownership of the whole record but points at its Component part, whose
    // address may differ from the record's.
    component->memory = component->self = std::shared_ptr<Object>(record, component);
    component->owner = &object;
    component->typeInfo = &type;
    object.parts.push_back(component);
    object.NoteShapeChanged();
    return *component;
}

void Hierarchy::Move(GameObject& object, GameObject* parent) {
    // What is being destroyed cannot be rescued; it stays with the tree that it goes with.
    if (object.isBeingDestroyed) return;
    if (object.parent) object.parent->NoteShapeChanged();
    // Has to happen while `parent` and `isDormant` still have their old values, or the search
    // would run in the wrong list.
    std::erase(SiblingsOf(object), &object);
    object.parent = parent;
    object.isDormant = false;
    SiblingsOf(object).push_back(&object);
    object.NoteShapeChanged();
    object.node->OnFieldsChanged();
}

void Hierarchy::Refresh(GameObject& object) {
    std::vector<Component*> affected;
    SpreadActivity(object, affected);
    for (Component* component : affected) component->SyncState();
}

void Hierarchy::Refresh(const std::vector<GameObject*>& objects) {
    std::vector<Component*> affected;
    // One list serves all the subtrees, so a callback in the first already sees the final activity
    // of the last.
    for (GameObject* object : objects) SpreadActivity(*object, affected);
    for (Component* component : affected) component->SyncState();
}

void Hierarchy::SpreadActivity(GameObject& object, std::vector<Component*>& affected) {
    const bool isPlaced = object.parent ? object.parent->isActiveInHierarchy : !object.isDormant;
    const bool isActive = isPlaced && object.isActiveSelf && !object.isBeingDestroyed;
    // An object whose activity did not change cannot change its children's, so the walk ends here.
    // For example, when a parent is switched on, a child with `isActiveSelf` off was inactive and
    // stays so, and nothing below it is visited.
    if (std::exchange(object.isActiveInHierarchy, isActive) == isActive) return;
    affected.insert(affected.end(), object.parts.begin(), object.parts.end());
    for (GameObject* child : object.childObjects) SpreadActivity(*child, affected);
}

void Hierarchy::NotifyParentChanged(GameObject& object) {
    std::vector<Component*> awake;
    GatherAwake(object, awake);
    for (Component* component : awake) {
        // An earlier callback in this loop may have destroyed the component, so this is asked
        // again for each one.
        if (!component->isDestroyed()) RunGuarded(component, [&] { component->OnParentChanged(); });
    }
}

void Hierarchy::GatherAwake(const GameObject& object, std::vector<Component*>& awake) {
    for (Component* part : object.parts) {
        if (part->isAwake) awake.push_back(part);
    }
    for (const GameObject* child : object.childObjects) GatherAwake(*child, awake);
}

void Hierarchy::Doom(Object& object, float delay) {
    // The time is stored as a moment, not a duration: a delay of 0.5 asked for at 10.0 falls due
    // at 10.5.
    doomed.push_back({&object, Time::preciseTime() + delay});
}

void Hierarchy::DestroyDoomed() {
    const double now = Time::preciseTime() + Clock::tolerance;
    // By index: what the last callbacks destroy goes in the same frame.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Object* object = doomed[i].object;
        if (object && doomed[i].time <= now) DestroyNow(*object);
    }
    // Entries go by their empty reference, which also clears out objects that were destroyed in
    // another way before their time came. The rest wait for a later frame.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Hierarchy::DestroyNow(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        // An object cannot be without its transform, so they go together.
        if (!dynamic_cast<Transform*>(component)) return DestroyComponent(*component);
        if (!component->isDestroyed()) DestroyObjects({component->owner});
    } else {
        DestroyObjects({static_cast<GameObject*>(&object)});
    }
}

void Hierarchy::DestroyComponent(Component& component) {
    // A component that destroys itself again from its own OnDestroy returns here.
    if (std::exchange(component.isBeingDestroyed, true)) return;
    // The callbacks run while the component is still listed in its owner; it is unlinked after
    // them.
    SendLastCallbacks({&component});
    if (component.owner) {
        std::erase(component.owner->parts, &component);
        component.owner->NoteShapeChanged();
    }
    Release(component);
}

void Hierarchy::DestroyObjects(const std::vector<GameObject*>& objects) {
    // A copy is needed because DestroyEverything passes one of the root lists itself, and the
    // erasing below shrinks that list.
    std::vector<GameObject*> fresh = objects;
    std::erase_if(fresh, [](const GameObject* object) { return object->isBeingDestroyed; });

    // A last callback may hang something new below a victim; that goes too.
    for (std::vector<Component*> victims;; victims.clear()) {
        // Each round walks the whole subtrees again but collects only parts not marked before. A
        // new object always brings at least its transform, so a round without victims means that
        // nothing was added.
        for (GameObject* object : fresh) Condemn(*object, victims);
        if (victims.empty()) break;
        SendLastCallbacks(victims);
    }
    for (GameObject* object : fresh) {
        // The list may name an object twice, or together with one above it, whose burial has
        // already included it.
        if (object->isDestroyed()) continue;
        if (object->parent) object->parent->NoteShapeChanged();
        std::erase(SiblingsOf(*object), object);
        Bury(*object);
    }
}

void Hierarchy::Condemn(GameObject& object, std::vector<Component*>& victims) {
    object.isBeingDestroyed = true;
    object.isActiveInHierarchy = false;
    for (Component* part : object.parts) {
        if (!std::exchange(part->isBeingDestroyed, true)) victims.push_back(part);
    }
    for (GameObject* child : object.childObjects) Condemn(*child, victims);
}

void Hierarchy::SendLastCallbacks(const std::vector<Component*>& victims) {
    // A separate loop, so that all victims have synced to their cleared flags before the first
    // OnDestroy.
    for (Component* victim : victims) victim->SyncState();
    for (Component* victim : victims) {
        // A component that was never awake gets no OnDestroy. Its tasks are stopped either way,
        // after the callback, so that tasks started there end too.
        if (victim->isAwake) RunGuarded(victim, [&] { victim->OnDestroy(); });
        victim->StopAllTasks();
    }
}

void Hierarchy::Bury(GameObject& object) {
    // Children go before their parent, and both lists are emptied before what they held is
    // released.
    for (GameObject* child : std::exchange(object.childObjects, {})) Bury(*child);
    for (Component* part : std::exchange(object.parts, {})) Release(*part);
    object.parent = nullptr;
    Release(object);
}

void Hierarchy::Release(Object& object) {
    object.Expire();
    destroyed.push_back(std::move(object.self));
}

void Hierarchy::DestroyEverything() {
    // Last callbacks may create new roots, so this repeats until both lists are empty.
    while (!sceneRoots.empty() || !dormantRoots.empty()) {
        DestroyObjects(sceneRoots.empty() ? dormantRoots : sceneRoots);
    }
    FreeDestroyed();
}

void Hierarchy::FreeDestroyed() {
    // Taken out first: a destructor may destroy more.
    while (!destroyed.empty()) std::exchange(destroyed, {});
}

}  // namespace gorath
