/*
 * Checks the order in which components receive their callbacks, and that a frame holds up when
 * those callbacks destroy, create or throw. Components write each callback into one shared
 * journal, which the tests take and compare after a step. Further tests cover events whose owner
 * dies, scaled time, and the poses and versions of transforms. The fixture empties the journal
 * before each test because the journal outlives the worlds.
 */
#include <gmock/gmock.h>

#include "base/Event.h"
#include "base/Log.h"
#include "engine/scene/Time.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

/// Writes down its callbacks, and runs a hook in those that have one.
class Diarist : public Component {
public:
    std::map<std::string, Action<>> hooks;

private:
    void Note(const std::string& what) {
        // The entry is made before the hook runs, so a hook that throws or destroys its own object
        // still leaves it.
        journal.push_back(name() + " " + what);
        if (hooks.contains(what)) hooks[what]();
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnParentChanged() override { Note("moved"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class Lifecycle : public WorldTest {
protected:
    Lifecycle() { journal.clear(); }

    // Taking empties the journal, so each check sees what happened since the one before.
    static std::vector<std::string> Taken() { return std::exchange(journal, {}); }
};

TEST(WorldRun, ANewWorldIsANewRunForLinesWrittenOnce) {
    std::vector<std::string> lines;
    const int id =
        Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (int run = 0; run < 2; ++run) {
        const World world;
        // Two lines in each of two runs would be four. Once per run leaves two, while a memory
        // kept across worlds would leave one.
        Log::InfoOnce("no record yet");
        Log::InfoOnce("no record yet");
    }
    // The listener refers to the local list, so it must go before the list does.
    Log::RemoveListener(id);
    EXPECT_THAT(lines, ElementsAre("no record yet", "no record yet"));
}

TEST_F(Lifecycle, CallbacksComeInFrameOrder) {
    const auto a = Spawn<Diarist>("a");
    EXPECT_THAT(Taken(), ElementsAre("a awake", "a enable"));
    Spawn<Diarist>("b", a->transform());
    Taken();

    // Destroy waits for the end of the frame: the reference still holds, and both objects go
    // through a whole frame first. Then the whole branch is disabled before any of it is
    // destroyed.
    Destroy(a->gameObject());
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a start", "b start", "a fixed", "b fixed", "a update",
                                     "b update", "a late", "b late", "a disable", "b disable",
                                     "a destroy", "b destroy"));
    EXPECT_FALSE(a);
    // A reference to a destroyed component reads as empty, and using it throws instead of touching
    // what is gone.
    EXPECT_THROW(a->name(), MissingReference);
}

TEST_F(Lifecycle, WakesAtFirstActivationAndFollowsItsAncestors) {
    const auto shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    const auto a = Spawn<Diarist>("a", shelf->transform());
    // What never woke gets neither disable nor destroy, so the journal stays empty.
    DestroyImmediate(Spawn<Diarist>("never", shelf->transform()));
    Step();
    EXPECT_THAT(Taken(), IsEmpty());
    EXPECT_FALSE(GameObject::Find("a"));
    EXPECT_FALSE(FindComponent<Diarist>());

    // Leaving the inactive shelf wakes the component. Going back disables it, and being inactive
    // by then, it is not told of that second move. Activating the shelf enables it again without a
    // second awake.
    a->transform()->SetParent(nullptr);
    a->transform()->SetParent(shelf->transform());
    shelf->SetActive(true);
    world.NotifyQuit();
    EXPECT_THAT(Taken(),
                ElementsAre("a awake", "a enable", "a moved", "a disable", "a enable", "a quit"));
    EXPECT_EQ(GameObject::Find("/shelf/a"), a->gameObject());
    // A path with a leading slash starts at the roots, and here a lies below the shelf.
    EXPECT_FALSE(GameObject::Find("/a"));
}

TEST_F(Lifecycle, AFrameSurvivesWhatItsCallbacksDo) {
    const auto a = Spawn<Diarist>("a");
    const auto b = Spawn<Diarist>("b");
    const auto c = Spawn<Diarist>("c");
    // This frame gets the start callbacks out of the way before the hooks are set.
    Step();
    a->hooks["update"] = [&] {
        // The hook destroys the next component in line, adds one and then throws. So b gets no
        // update, d is started before the late updates without an update in this frame, and the
        // error is logged while the frame goes on.
        DestroyImmediate(b->gameObject());
        Spawn<Diarist>("d");
        throw std::runtime_error("oops");
    };
    c->hooks["update"] = [&] { DestroyImmediate(c->gameObject()); };
    // A child added to an object that is being destroyed never wakes, so "orphan" does not appear
    // below.
    c->hooks["destroy"] = [&] { Spawn<Diarist>("orphan", c->transform()); };
    Taken();

    ExpectError("a: Diarist: oops");
    // A frame of one millisecond is too short to bring a physics step, which would add entries.
    Step(1, 0.001);
    EXPECT_THAT(Taken(),
                ElementsAre("a update", "b disable", "b destroy", "d awake", "d enable", "c update",
                            "c disable", "c destroy", "d start", "a late", "d late"));
    // The two roots are a and d.
    EXPECT_EQ(GameObject::roots().size(), 2u);
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfInsideItsOwnEvent) {
    struct Bell : Component {
        Event<> onRing;
    };
    const auto bell = Spawn<Bell>();
    // The retained pointer keeps the component's memory, so that it can still be asked whether it
    // was destroyed.
    const std::shared_ptr<Bell> retained = Retain(bell.get());
    int heard = 0;
    bell->onRing.Connect([&] { DestroyImmediate(bell->gameObject()); });
    // This handler is bound to the bell and is skipped once the bell is gone. The unbound one
    // after it still runs, so heard is 1 and not 11.
    bell->onRing.Connect(bell, [&] { heard += 10; });
    bell->onRing.Connect([&] { ++heard; });

    bell->onRing();
    Step();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(retained->isDestroyed());
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
    std::vector<float> steps;
    Spawn<Diarist>()->hooks["fixed"] = [&] { steps.push_back(Time::deltaTime()); };
    Step(60, 1.0 / 60);
    // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s. Inside a step,
    // deltaTime gives the fixed length and not that of the frame.
    EXPECT_EQ(steps, std::vector(50, Time::fixedDeltaTime));

    Time::SetTimeScale(0);
    Step(60, 1.0 / 60);
    EXPECT_EQ(steps.size(), 50u);
    // The second minute of frames stands still in scaled time and counts in unscaled time alone.
    EXPECT_FLOAT_EQ(Time::time(), 1);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseUnderMirrorsAndZeroScale) {
    const auto expectNear = [](Vector3 a, Vector3 b) { EXPECT_LT(Vector3::Distance(a, b), 1e-3f); };
    const Ref<Transform> parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({5, 0, 1});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({-2, 2, 2});
    const Ref<Transform> child = GameObject::Create("child")->transform();
    child->SetPosition({1, 2, 3});
    child->SetEulerAngles({10, -30, 0});
    // A point off the child's origin also shows errors in rotation and scale, which the position
    // alone would hide.
    const Vector3 probe = child->TransformPoint({1, 2, 3});

    child->SetParent(parent);
    expectNear(child->TransformPoint({1, 2, 3}), probe);
    expectNear(child->lossyScale(), Vector3::one);
    // Angles come back between 0 and 360, so -30 reads as 330.
    EXPECT_NEAR(child->eulerAngles().y, 330, 0.01f);
    // A parent placed below its own child would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    parent->SetLocalScale(Vector3::zero);
    // A scale of zero draws everything below onto the parent's own position.
    expectNear(child->position(), {5, 0, 1});
    // No local position can reach this place under a zero scale. Dividing by it would store
    // infinities, which would appear once the scale is back.
    child->SetPosition({9, 9, 9});
    parent->SetLocalScale(Vector3::one);
    EXPECT_TRUE(std::isfinite(child->position().sqrMagnitude()));
}

TEST_F(Lifecycle, OnlyAChangedPoseRenewsTheMatricesBelow) {
    const Ref<Transform> parent = GameObject::Create("parent")->transform();
    const Ref<Transform> child = GameObject::Create("child")->transform();
    child->SetParent(parent);
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));

    std::uint32_t seen = child->version();
    const auto renewed = [&] {
        const std::uint32_t now = child->version();
        // The exchange returns the version seen last and stores the new one, so each question
        // covers the changes since the previous question.
        return std::exchange(seen, now) != now;
    };
    // These are the values already set, so the child's version must stay.
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale(Vector3::one);
    EXPECT_FALSE(renewed());

    parent->SetLocalPosition({1, 2, 4});
    EXPECT_TRUE(renewed());
    EXPECT_LT(Vector3::Distance(child->position(), {1, 2, 4}), 1e-5f);
    parent->SetLocalScale({1, 1, 0.0f});
    EXPECT_TRUE(renewed());
    // Minus zero equals zero under ==, but it still has to count as a change.
    parent->SetLocalScale({1, 1, -0.0f});
    EXPECT_TRUE(renewed());
}

}  // namespace
}  // namespace gorath
