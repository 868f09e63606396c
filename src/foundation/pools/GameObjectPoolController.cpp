/*
 * Moves copies of a template between two lists, pool for the resting and inUse for the lent. Init
 * fills pool, GetPoolable takes from its front, and PutBackPoolable, reached through
 * Poolable::ReturnToPool, adds at its back. Both lists therefore run from oldest to newest, which
 * lending and recycling rely on. A copy's isInPool flag has to change along with its list.
 */
#include "foundation/pools/GameObjectPoolController.h"

#include <algorithm>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"

namespace gorath {
namespace {

/// Keeps resting objects from touching each other's triggers.
constexpr float parkingSpace = 10;
/// The place of the copies that are made when the pool has run empty.
constexpr int overflowID = 9999;

}  // namespace

void GameObjectPoolController::Describe(Fields<GameObjectPoolController>& fields) {
    fields.Base<Component>();
    fields.Add("prefab", &GameObjectPoolController::prefab);
    fields.Add("numInPool", &GameObjectPoolController::numInPool);
    fields.Add("onPoolEmpty", &GameObjectPoolController::onPoolEmpty);
    fields.Add("initOption", &GameObjectPoolController::initOption);
}
GORATH_REGISTER(GameObjectPoolController);

void GameObjectPoolController::Awake() {
    if (initOption == InitOption::OnAwake) Init(prefab, false);
}

void GameObjectPoolController::Start() {
    if (initOption == InitOption::OnStart) Init(prefab, false);
}

void GameObjectPoolController::Init(Poolable* prefab, bool useCoroutine) {
    if (isInitialized) {
        return Log::Error("Cannot initialize pool for " + name() + ". Already initialized");
    }
    this->prefab = prefab;
    if (!prefab) {
        return Log::Error("Cannot initialize pool for " + name() + ". No poolable prefab is set.");
    }
    // The template decides for all copies whether they are moved by rigidbody or by transform, so
    // this must be settled before the first copy is parked.
    prefab->rigidbody = prefab->GetComponent<Rigidbody>();
    useRigidbody = prefab->rigidbody != nullptr;
    // A negative count would turn into a huge unsigned size and make reserve throw, so it is taken
    // as 0.
    pool.reserve(static_cast<std::size_t>(std::max(numInPool, 0)));
    inUse.reserve(static_cast<std::size_t>(std::max(numInPool, 0)));
    if (useCoroutine) {
        StartTask(CreatePoolOverFrames());
    } else {
        CreatePool();
    }
}

void GameObjectPoolController::CreatePool() {
    if (!HasTemplate()) return;
    for (int id = 0; id < numInPool; ++id) pool.push_back(InstantiatePoolable(id));
    isInitialized = true;
}

Task GameObjectPoolController::CreatePoolOverFrames() {
    for (int id = 0; id < numInPool; ++id) {
        // Tested again for each copy, since the template may be destroyed between frames. The
        // copies made so far then stay in the pool, and isInitialized stays false.
        if (!HasTemplate()) co_return;
        pool.push_back(InstantiatePoolable(id));
        co_await NextFrame();
    }
    // Once the template is gone, IsPoolable answers false and Refill can make no further copies.
    if (prefab) Destroy(prefab->gameObject());
    isInitialized = true;
}

bool GameObjectPoolController::HasTemplate() const {
    if (!prefab) Log::Error("Cannot create pool for: " + name() + ". Prefab is null.");
    return prefab != nullptr;
}

// Only makes and parks the copy; the caller has to add it to pool, or it can be neither lent nor
// put back.
Ref<Poolable> GameObjectPoolController::InstantiatePoolable(int poolID) {
    const Ref<Poolable> copy = Instantiate(prefab);
    copy->ResetPoolable();
    copy->isInPool = true;
    // Copy 0 rests at x = 0 and copy 3 at x = 30. Overflow copies share one ID and so one place,
    // at x = 99990.
    copy->poolPosition = {parkingSpace * static_cast<float>(poolID), 0, 0};
    // Read before Park changes the parent and written back after it, so that the copy keeps its
    // own local scale under any pool.
    const Vector3 scale = copy->transform()->localScale();
    Park(*copy);
    copy->transform()->SetLocalScale(scale);
    copy->SetGameObjectPool(this);
    return copy;
}

void GameObjectPoolController::Park(Poolable& poolable) const {
    poolable.transform()->SetParent(transform());
    if (useRigidbody) {
        const Ref<Transform> parent = transform()->parent();
        poolable.rigidbody->SetPosition((parent ? parent->position() : Vector3::zero) +
                                        poolable.poolPosition);
    } else {
        poolable.transform()->SetLocalPosition(poolable.poolPosition);
    }
}

Ref<Poolable> GameObjectPoolController::GetPoolable() {
    // A copy can be destroyed behind the pool's back, with whatever it was attached to.
    std::erase(pool, nullptr);
    // Refill uses the front of inUse without a null check, so dead entries must be gone by then.
    std::erase(inUse, nullptr);
    // One refill, not a loop until something rests: a pool without a template, or a lent object
    // whose own way home keeps it out, would otherwise hold the frame for ever.
    if (pool.empty()) Refill();
    if (pool.empty()) return nullptr;

    const Ref<Poolable> lent = pool.front();
    pool.erase(pool.begin());
    inUse.push_back(lent);
    lent->isInPool = false;
    // Called last, when lists and flag already show the object as lent, so an override may even
    // send it straight home.
    lent->OnGetFromPool();
    return lent;
}

// Tries to put a single object into pool. On failure it logs and leaves pool empty, which
// GetPoolable turns into null.
void GameObjectPoolController::Refill() {
    switch (onPoolEmpty) {
        case OnPoolEmptyOption::InstantiateNew:
            if (HasTemplate()) pool.push_back(InstantiatePoolable(overflowID));
            return;
        case OnPoolEmptyOption::Recycle:
            // The object goes home the normal way and lands in pool, from where GetPoolable lends
            // it again. With A and B lent, a third request takes A back, and inUse then reads B,
            // A.
            if (!inUse.empty()) return inUse.front()->ReturnToPool();
            return Log::Error("Cannot recycle on " + name() + ". In use list is empty.");
        case OnPoolEmptyOption::ThrowError:
            return Log::Error("Cannot get poolable from: " + name() + ". Pool is empty.");
    }
    Log::Error("Unknown onPoolEmptyOption on pool: " + name());
}

void GameObjectPoolController::PutBackPoolable(Poolable* poolable) {
    // Turns away null, an object that already rests and one lent by another pool, so that no
    // object gets into pool twice.
    if (!poolable || std::ranges::count(inUse, poolable, &Ref<Poolable>::get) == 0) {
        return Log::Error("Cannot put " + name() +
                          " back in pool, because poolable is NOT marked as: in use");
    }
    // Set before the reset, so that a ResetPoolable which calls ReturnToPool stops at the flag and
    // does not come back here.
    poolable->isInPool = true;
    poolable->ResetPoolable();
    Park(*poolable);
    if (useRigidbody) {
        poolable->rigidbody->SetRotation(Quaternion::identity);
    } else {
        poolable->transform()->SetLocalRotation(Quaternion::identity);
    }
    std::erase(inUse, poolable);
    pool.emplace_back(poolable);
}

void GameObjectPoolController::CleanUp() {
    // A copy of the list, because each ReturnToPool removes its object from inUse during the loop.
    const std::vector<Ref<Poolable>> lent = inUse;
    for (auto poolable = lent.rbegin(); poolable != lent.rend(); ++poolable) {
        if (*poolable) (*poolable)->ReturnToPool();
    }
}

void GameObjectPoolController::Clear() {
    for (const Ref<Poolable>& poolable : GetAllPoolables()) Destroy(poolable->gameObject());
    pool.clear();
    inUse.clear();
    isInitialized = false;
}

bool GameObjectPoolController::IsPoolable(const std::type_info& type) const {
    // typeid needs the dereferenced object to give its real class; a template of a class derived
    // from the one asked for does not match.
    const Poolable* original = prefab;
    return original && typeid(*original) == type;
}

bool GameObjectPoolController::IsInPool(const Poolable* poolable) const {
    return std::ranges::count(pool, poolable, &Ref<Poolable>::get) > 0;
}

std::vector<Ref<Poolable>> GameObjectPoolController::GetAllPoolables() const {
    std::vector<Ref<Poolable>> all = pool;
    all.insert(all.end(), inUse.begin(), inUse.end());
    std::erase(all, nullptr);
    return all;
}

}  // namespace gorath
