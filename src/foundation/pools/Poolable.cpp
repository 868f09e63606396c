/*
 * Registers the component and takes it home to the pool that made it.
 */
#include "foundation/pools/Poolable.h"

#include "base/reflect/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

void Poolable::Describe(Fields<Poolable>& fields) {
    fields.Base<Component>();
    fields.Add("rigidbody", &Poolable::rigidbody);
    // A pointer to a virtual method still calls the override, so derived classes need not register
    // their own.
    fields.Operation("ReturnToPool", &Poolable::ReturnToPool);
}
GORATH_REGISTER(Poolable);

void Poolable::ReturnToPool() {
    CancelCalls();
    StopAllTasks();
    if (isInPool) return;
    gameObjectPool->PutBackPoolable(this);
    // Raised after the object is put back, so a handler that asks the pool for an object may be
    // lent this very one.
    OnReturnedToPool(this);
}

void Poolable::SetGameObjectPool(GameObjectPoolController* pool) {
    gameObjectPool = pool;
}

}  // namespace gorath
