#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflect/Fields.h"
#include "engine/scene/Object.h"

namespace gorath {

class Component;
class Transform;

/// A node of the scene's tree: a name, a transform and the components that give it meaning.
class GameObject final : public Object {
public:
    /// An active, empty object at the origin of `parent`, or among the scene's roots.
    static Ref<GameObject> Create(std::string name, Transform* parent = nullptr);

    /// The first active object of that name. "A/B" is a child B of any A, "/A" a root.
    static Ref<GameObject> Find(std::string_view path);

    /// The roots of the loaded scenes, in order. The list changes as objects come and go.
    static const std::vector<GameObject*>& roots();

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string path() const;

    const Ref<Transform>& transform() const { return node; }

    int layer() const { return layerIndex; }
    void SetLayer(int layer);

    bool activeSelf() const { return isActiveSelf; }
    /// Active, below active ancestors only, and in a scene: a template never is.
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);
    /// Differs from its last value whenever this object or one below it has gained or lost a child
    /// or a component, been switched on or off, or had its children reordered.
    std::uint32_t shapeRevision() const { return shapeCount; }
    /// Tells this object and those above it that their part of the tree has changed its shape.
    void NoteShapeChanged();

    /// Lets a root object outlive the loading of another scene, for as long as it is a root.
    void KeepAcrossLoads() { isKept = true; }
    bool isKeptAcrossLoads() const { return isKept; }

    /// On an active object the new component is awake and enabled when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()).get());
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    /// In the order they were added, the transform first.
    const std::vector<Component*>& components() const { return parts; }

    // In the lookups `T` is a class of component, a base or an interface.

    template <class T>
    Ref<T> GetComponent() const {
        for (Component* part : parts) {
            if (T* match = CastComponent<T>(part)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        CollectOwn(matches);
        return matches;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->parentObject()) {
            if (const Ref<T> match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// Searches this object, then its descendants depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (const Ref<T> own = GetComponent<T>()) return own;
        for (const GameObject* child : childObjects) {
            if (!includeInactive && !child->isActiveSelf) continue;
            if (const Ref<T> match = child->GetComponentInChildren<T>(includeInactive))
                return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> matches;
        Collect(matches, includeInactive);
        return matches;
    }

    GameObject* parentObject() const { return parent; }
    /// The list changes as children come and go; `Transform::children` gives a snapshot.
    const std::vector<GameObject*>& children() const { return childObjects; }

private:
    friend class Hierarchy;
    friend class Transform;

    template <class T>
    static T* CastComponent(Component* component);

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& matches) const {
        for (Component* part : parts) {
            if (T* match = CastComponent<T>(part)) matches.emplace_back(match);
        }
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& matches, bool includeInactive) const {
        CollectOwn(matches);
        for (const GameObject* child : childObjects) {
            if (includeInactive || child->isActiveSelf) child->Collect(matches, includeInactive);
        }
    }

    std::string objectName;
    Ref<Transform> node;
    std::vector<Component*> parts;
    GameObject* parent = nullptr;
    std::vector<GameObject*> childObjects;
    int layerIndex = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    /// A root outside the scene: a template, or a tree that is still being put together.
    bool isDormant = false;
    bool isKept = false;
    std::uint32_t shapeCount = 0;
};

/// The first component of that kind on an active object of the scene.
template <class T>
Ref<T> FindComponent() {
    for (const GameObject* root : GameObject::roots()) {
        if (!root->activeSelf()) continue;
        if (const Ref<T> match = root->GetComponentInChildren<T>()) return match;
    }
    return nullptr;
}

/// Every component of that kind on the active objects of the scene, or on all.
template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> matches;
    for (const GameObject* root : GameObject::roots()) {
        if (!includeInactive && !root->activeSelf()) continue;
        const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>(includeInactive);
        matches.insert(matches.end(), below.begin(), below.end());
    }
    return matches;
}

}  // namespace gorath
