/*
 * Follows pooled objects through their life: filling the pool, lending, returning, running empty
 * and clearing. The fixture builds a manager with one pool of two, which stays unfilled until a
 * test calls Init with the original. Tests then borrow through the manager by type or from the
 * pool directly.
 */
#include "engine/physics/Rigidbody.h"
#include "foundation/pools/GameObjectPoolController.h"
#include "foundation/pools/PoolManager.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using Pool = GameObjectPoolController;

struct Pebble : Poolable {
    void ResetPoolable() override { ++resets; }
    int resets = 0;
};

class PoolTest : public WorldTest {
protected:
    PoolTest() {
        // Switched off until the options are set, as a scene would.
        holder->SetActive(false);
        holder->AddComponent<PoolManager>();
        pool = Spawn<Pool>("Pebbles", holder->transform());
        // Leaves the filling to Init, so that each test can choose whether it happens at once or
        // over frames.
        pool->initOption = Pool::InitOption::Manual;
        pool->numInPool = 2;
        holder->SetActive(true);
    }

    Ref<GameObject> holder = GameObject::Create("Pools");
    Ref<Pebble> original = Spawn<Pebble>();
    Ref<Pool> pool;
};

TEST_F(PoolTest, LendsTheLongestRestingAndParksWhatComesBack) {
    original->gameObject()->AddComponent<Rigidbody>();
    pool->Init(original, false);
    const Ref<Pebble> first = PoolManager::GetPoolable<Pebble>();
    // The copy must refer to its own body, not to that of the original.
    EXPECT_EQ(first->rigidbody->gameObject(), first->gameObject());

    int returns = 0;
    first->OnReturnedToPool.Connect([&](Poolable*) { ++returns; });
    // Moves the pebble out of the pool, so that its return has something to undo.
    first->transform()->SetParent(nullptr);
    first->transform()->SetPosition({1, 2, 3});
    // Still pending at the return, which must cancel it; the full second below would let it fire.
    first->CallLater("late", 0.1f, [] { ADD_FAILURE(); });
    first->ReturnToPool();
    // A second return is ignored, and the signal has counted only one.
    first->ReturnToPool();
    StepSeconds(1);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(first->resets, 2);
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_EQ(first->transform()->position(), Vector3::zero);
    // The pebble at place 10 has rested since the start, so it goes out before the one just
    // returned.
    EXPECT_EQ(pool->GetPoolable()->poolPosition.x, 10);
}

TEST_F(PoolTest, AnEmptyPoolGrowsRecyclesOrRefuses) {
    pool->Init(original, false);
    const Ref<Poolable> oldest = pool->GetPoolable();
    pool->GetPoolable();
    // Both pebbles are out, so this one is made on demand and gets a place far from the others.
    EXPECT_EQ(pool->GetPoolable()->poolPosition.x, 99990);

    pool->onPoolEmpty = Pool::OnPoolEmptyOption::Recycle;
    // Recycling takes back the pebble that was lent first, even though it is still in use.
    EXPECT_EQ(pool->GetPoolable(), oldest);

    pool->onPoolEmpty = Pool::OnPoolEmptyOption::ThrowError;
    ExpectError("Cannot get poolable from: Pebbles. Pool is empty.");
    EXPECT_FALSE(pool->GetPoolable());

    pool->CleanUp();
    // The two from the start and the one added on demand.
    EXPECT_EQ(pool->pool.size(), 3u);
    pool->Clear();
    // The reference turns empty only once a step has carried out the destruction.
    Step();
    EXPECT_FALSE(oldest);
}

TEST_F(PoolTest, CanFillOverFramesAndThenDropsItsTemplate) {
    pool->Init(original, true);
    // Only one pebble exists right after the call; the other follows in a later frame.
    EXPECT_EQ(pool->pool.size(), 1u);
    Step(2);
    EXPECT_TRUE(pool->isInitialized);
    EXPECT_EQ(pool->pool.size(), 2u);
    // The template is destroyed once the pool is full and cannot be used for another Init.
    EXPECT_FALSE(original);
}

TEST_F(PoolTest, RefusesStrangersAndSkipsTheDead) {
    pool->Init(original, false);
    ExpectError("NOT marked as: in use");
    // The original was only the pattern for the copies and was never lent, so the pool refuses it.
    pool->PutBackPoolable(original);
    ExpectError("Cannot return poolable for: Poolable");
    // Pools are found by their exact type: the one for Pebble does not answer for its base class.
    EXPECT_FALSE(PoolManager::GetPoolable<Poolable>());

    // Destroys the pebble next in line; the pool must pass over it and lend the other.
    DestroyImmediate(pool->pool.front()->gameObject());
    EXPECT_TRUE(pool->GetPoolable());
}

}  // namespace
}  // namespace gorath
