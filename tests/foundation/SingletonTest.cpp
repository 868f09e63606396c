/*
 * Checks how singletons come into being: a `Monoton` first adopts an active component from the
 * scene and otherwise makes its own object, while a `PersistentSingleton` does not adopt. Every
 * test reaches the singleton through `instance()`, so the order of spawning, destroying and asking
 * decides what it returns. The last test covers the order in which a model is stored and
 * announced.
 */
#include "foundation/singletons/GameManagerComponent.h"
#include "foundation/singletons/Monoton.h"
#include "foundation/singletons/PersistentSingleton.h"
#include "support/engine/WorldTest.h"

namespace gorath {

// The type's name becomes part of the name of the object made for it, which the tests compare.
struct Bellringer : Monoton<Bellringer> {};
struct Lamplighter : PersistentSingleton<Lamplighter> {};

namespace {

using SingletonTest = WorldTest;

TEST_F(SingletonTest, IsMadeOnceAndKeptAcrossScenes) {
    const Ref<Bellringer> first = Bellringer::instance();
    EXPECT_EQ(first->name(), "Singleton-Bellringer");
    EXPECT_TRUE(first->gameObject()->isKeptAcrossLoads());
    EXPECT_EQ(Bellringer::instance(), first);
}

TEST_F(SingletonTest, AdoptsOneFromTheSceneWhichStaysPartOfIt) {
    const Ref<GameObject> stage = GameObject::Create("Stage");
    const Ref<Bellringer> placed = Spawn<Bellringer>("Placed", stage->transform());
    EXPECT_EQ(Bellringer::instance(), placed);
    EXPECT_FALSE(placed->gameObject()->isKeptAcrossLoads());

    // Destroying the stage takes the adopted instance with it, so the next call has to make a new
    // one.
    DestroyImmediate(stage);
    EXPECT_EQ(Bellringer::instance()->name(), "Singleton-Bellringer");
}

TEST_F(SingletonTest, AdoptsTheFirstActiveOneInTheScenesOrder) {
    const Ref<GameObject> shelf = GameObject::Create("Shelf");
    const Ref<Bellringer> shelved = Spawn<Bellringer>("Shelved", shelf->transform());
    shelf->SetActive(false);
    const Ref<GameObject> stage = GameObject::Create("Stage");
    const Ref<GameObject> wing = GameObject::Create("Wing");
    wing->transform()->SetParent(stage->transform());
    const Ref<Bellringer> deeper = Spawn<Bellringer>("Deeper", wing->transform());
    const Ref<Bellringer> later = Spawn<Bellringer>("Later", stage->transform());
    // The scene is searched depth first: Wing was put under Stage before Later, so its child
    // Deeper is met first. Shelved is passed over because its parent is inactive.
    EXPECT_EQ(Bellringer::instance(), deeper);

    DestroyImmediate(deeper->gameObject());
    EXPECT_EQ(Bellringer::instance(), later);
    DestroyImmediate(later->gameObject());
    EXPECT_NE(Bellringer::instance(), shelved);
}

TEST_F(SingletonTest, IsNotRemadeWhileQuitting) {
    const Ref<Bellringer> last = Bellringer::instance();
    world.NotifyQuit();
    EXPECT_EQ(Bellringer::instance(), last);
    DestroyImmediate(last->gameObject());
    // After the quit notice a living instance is still returned, but a destroyed one is not
    // replaced, and no stray object is left behind.
    EXPECT_FALSE(Bellringer::instance());
    EXPECT_TRUE(GameObject::roots().empty());
}

TEST_F(SingletonTest, APersistentOneIgnoresTheScene) {
    const Ref<Lamplighter> placed = Spawn<Lamplighter>();
    EXPECT_NE(Lamplighter::instance(), placed);
    EXPECT_EQ(Lamplighter::instance(), Lamplighter::instance());
}

TEST_F(SingletonTest, AModelOwnerStoresTheModelBeforeItTells) {
    struct Owner : GameManagerComponent<int> {
    } owner;
    int seen = 0;
    // The handler adds the announced model to the stored one, 4 + 4 = 8, which works only if
    // `Model` is set before the signal is raised.
    owner.OnModelChanged.Connect([&](const auto& model) { seen = *model + *owner.Model; });
    owner.SetModel(std::make_shared<int>(4));
    EXPECT_EQ(seen, 8);
}

}  // namespace
}  // namespace gorath
