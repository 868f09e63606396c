#pragma once

#include <memory>

#include "base/Ref.h"
#include "base/Tracked.h"

namespace gorath {

/// Base of `GameObject` and `Component`: something that the scene owns until it is destroyed.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Can only be seen true through `Retain`, or later in the call that destroyed it.
    bool isDestroyed() const { return !life().isAlive(); }

private:
    friend class Component;
    friend class Hierarchy;
    template <class T>
    friend std::shared_ptr<T> Retain(T* object);

    /// The scene's hold on the memory, let go at the end of the frame of the destruction.
    std::shared_ptr<Object> self;
    std::weak_ptr<Object> memory;
    bool isBeingDestroyed = false;
};

/// Keeps an object's memory for a callback that may come after its destruction.
template <class T>
std::shared_ptr<T> Retain(T* object) {
    return {static_cast<const Object*>(object)->memory.lock(), object};
}

/// Destroys an object with its children, or one component, at the end of the frame in which
/// `delay` seconds of scaled time have passed. Null is ignored.
void Destroy(Object* object, float delay = 0);

/// Destroys at once. The memory still lasts to the end of the frame, so the caller may be the
/// victim.
void DestroyImmediate(Object* object);

}  // namespace gorath
