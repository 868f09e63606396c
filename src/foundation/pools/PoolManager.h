#pragma once

#include <typeinfo>
#include <vector>

#include "foundation/pools/Poolable.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

/// Hands out pooled objects by class, from the pools on and below its object.
class PoolManager : public Monoton<PoolManager> {
public:
    /// From the first pool whose template is of exactly that class. Logs when there is none.
    static Ref<Poolable> GetPoolable(const std::type_info& type);

    template <class T>
    static Ref<T> GetPoolable() {
        return static_cast<T*>(GetPoolable(typeid(T)).get());
    }

    std::vector<Ref<GameObjectPoolController>> pools;

private:
    void Awake() override;
};

}  // namespace gorath
