/*
 * Collects the pools once, on waking, and answers each request by searching them in order. The
 * first pool that matches decides: if it has nothing to lend, the result is null and later pools
 * are not tried.
 */
#include "foundation/pools/PoolManager.h"

#include "base/Log.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

GORATH_REGISTER(PoolManager);

void PoolManager::Awake() {
    pools = GetComponentsInChildren<GameObjectPoolController>();
}

Ref<Poolable> PoolManager::GetPoolable(const std::type_info& type) {
    for (const Ref<GameObjectPoolController>& pool : instance()->pools) {
        if (pool && pool->IsPoolable(type)) return pool->GetPoolable();
    }
    Log::Error("Cannot return poolable for: " + TypeName(type));
    return nullptr;
}

}  // namespace gorath
