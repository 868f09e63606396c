#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace gorath {

/// The tree of objects: making them, moving them, spreading activity and destroying them.
///
/// Memory is freed only between frames, so a plain pointer gathered here stays good across the
/// callbacks that follow, whatever they destroy.
class Hierarchy {
public:
    const std::vector<GameObject*>& roots() const { return sceneRoots; }
    /// The roots outside the scene: templates, and what is being built or copied.
    const std::vector<GameObject*>& dormant() const { return dormantRoots; }
    std::vector<GameObject*>& SiblingsOf(const GameObject& object);

    /// An object outside the scene, which gets no callbacks. `parent` is null or dormant itself.
    GameObject& CreateDormant(std::string name, GameObject* parent);
    /// Adds a component without waking it.
    Component& Attach(GameObject& object, const TypeInfo& type);
    /// Relinks an object below `parent` or among the scene's roots, without callbacks.
    void Move(GameObject& object, GameObject* parent);

    /// Brings the activity of subtrees up to date, all of it before the first callback.
    void Refresh(GameObject& object);
    void Refresh(const std::vector<GameObject*>& objects);
    void NotifyParentChanged(GameObject& object);

    void Doom(Object& object, float delay);
    void DestroyNow(Object& object);
    void DestroyObjects(const std::vector<GameObject*>& objects);
    void DestroyDoomed();
    void DestroyEverything();
    void FreeDestroyed();

private:
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    static void SpreadActivity(GameObject& object, std::vector<Component*>& affected);
    static void Condemn(GameObject& object, std::vector<Component*>& victims);
    static void GatherAwake(const GameObject& object, std::vector<Component*>& awake);
    static void SendLastCallbacks(const std::vector<Component*>& victims);

    void DestroyComponent(Component& component);
    void Bury(GameObject& object);
    void Release(Object& object);

    std::vector<GameObject*> sceneRoots;
    std::vector<GameObject*> dormantRoots;
    std::vector<Doomed> doomed;
    std::vector<std::shared_ptr<Object>> destroyed;
};

}  // namespace gorath
