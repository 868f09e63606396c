#pragma once

#include <typeinfo>
#include <vector>

#include "base/reflect/Enum.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

/// The copies of one template. The one that has rested longest is lent first.
class GameObjectPoolController : public Component {
public:
    GORATH_NAMED_MEMBER_ENUM(InitOption, OnAwake, OnStart, Manual);
    GORATH_NAMED_MEMBER_ENUM(OnPoolEmptyOption, InstantiateNew,
                             /// Takes back the object that has been lent longest.
                             Recycle,
                             /// Logs an error and gives nothing.
                             ThrowError);

    static void Describe(Fields<GameObjectPoolController>& fields);

    /// With `useCoroutine` one copy is made each frame, and the template is destroyed at the end.
    void Init(Poolable* prefab, bool useCoroutine);
    void CreatePool();
    Ref<Poolable> InstantiatePoolable(int poolID);

    /// The caller places the object.
    Ref<Poolable> GetPoolable();
    /// For `Poolable::ReturnToPool`.
    void PutBackPoolable(Poolable* poolable);

    /// Calls every lent object home, the latest first.
    void CleanUp();
    /// Destroys every copy and leaves the pool uninitialised.
    void Clear();

    /// Whether the template is of exactly that class.
    bool IsPoolable(const std::type_info& type) const;
    template <class T>
    bool IsPoolable() const {
        return IsPoolable(typeid(T));
    }
    bool IsInPool(const Poolable* poolable) const;
    bool IsPoolEmpty() const { return pool.empty(); }
    /// The resting objects, then the lent ones.
    std::vector<Ref<Poolable>> GetAllPoolables() const;

    Ref<Poolable> prefab;
    int numInPool = 0;
    OnPoolEmptyOption onPoolEmpty = OnPoolEmptyOption::InstantiateNew;
    InitOption initOption = InitOption::OnAwake;

    bool isInitialized = false;
    std::vector<Ref<Poolable>> pool;
    std::vector<Ref<Poolable>> inUse;

private:
    void Awake() override;
    void Start() override;

    Task CreatePoolOverFrames();
    bool HasTemplate() const;
    void Refill();
    void Park(Poolable& poolable) const;

    bool useRigidbody = false;
};

}  // namespace gorath
