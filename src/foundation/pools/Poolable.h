#pragma once

#include "base/Event.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class GameObjectPoolController;
class Rigidbody;

/// Base of an object that is made once and lent out again and again. At rest it stays active,
/// parked under its pool; a `Ref` to it does not go null.
class Poolable : public Component {
public:
    static void Describe(Fields<Poolable>& fields);

    /// Called when the object is handed out.
    virtual void OnGetFromPool() {}
    /// Restores the object's own state. Called on a new copy and whenever it goes back.
    virtual void ResetPoolable() {}
    /// Ends the component's tasks and delayed calls, and puts it back unless it rests already.
    virtual void ReturnToPool();

    void SetGameObjectPool(GameObjectPoolController* pool);

    using PoolableEventHandler = Event<Poolable*>;
    /// Raised once the object is back in its pool.
    PoolableEventHandler OnReturnedToPool;

    /// Null when the object has none.
    Ref<Rigidbody> rigidbody;
    bool isInPool = false;
    Vector3 poolPosition;
    Ref<GameObjectPoolController> gameObjectPool;
};

}  // namespace gorath
