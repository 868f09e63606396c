/*
 * Exercises the hero carousel with bare slots and no models. Move shifts the row with the finger,
 * Decelerate chooses a target slot from the last steps and starts the glide, and simulated time
 * carries the row there. Slots are ten units apart and the row moves against them, so slot n is
 * centred when the row's x is -10n. The active slot is read from the target and not from where the
 * row happens to be.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "gamedata/heroes/GorathData.h"
#include "screens/heroes/GorathSelectorController.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

/// A row of model-less slots ten units apart, gliding for 1.5 s.
class CarouselTest : public WorldTest {
protected:
    // The row, the prefab and the spacing are set before the first slot is placed, since placing
    // draws on them. The data is held by shared pointers, so its address stays put while the
    // vector grows.
    void Build(int count) {
        carousel = Spawn<GorathSelectorController>("Carousel");
        carousel->slotParent = GameObject::Create("Row", carousel->transform().get())->transform();
        carousel->prefab = Spawn<GorathSelectorSlotController>("Slot");
        carousel->slotDistance = 10;
        carousel->damping = 1.5f;
        for (int i = 0; i < count; ++i) {
            heroes.push_back(std::make_shared<GorathData>());
            // The ID equals the slot's index, which is why ActiveIndex can return it as one.
            heroes.back()->ID = i;
            carousel->slotControllers.push_back(
                carousel->InstantiateAndPlaceGorathSlot(*heroes.back(), nullptr, i, 0, {}));
        }
    }

    float RowX() const { return carousel->slotParent->localPosition().x; }
    int ActiveIndex() const {
        const auto active = carousel->GetActiveGorathSlotController();
        return active ? active->gorathData->ID : -1;
    }

    /// Drags by each step, one a frame, then releases and lets the glide end.
    void DragAndRelease(float start, const std::vector<float>& steps) {
        // Placed directly and not through Move, so the start does not count among the steps of the
        // drag.
        carousel->slotParent->SetLocalPosition({start, 0, 0});
        for (const float step : steps) {
            carousel->Move({step, 0, 0});
            Step();
        }
        carousel->Decelerate();
        // Longer than the 1.5 s glide, so the row is at rest afterwards.
        StepSeconds(2);
    }

    Ref<GorathSelectorController> carousel;
    std::vector<std::shared_ptr<GorathData>> heroes;
};

TEST_F(CarouselTest, GlidesAndSnapsExactlyOntoOneSlot) {
    struct Case {
        std::string what;
        int slots;
        float start;
        std::vector<float> steps;
        int restingSlot;
    };
    // From -12 a step of -3 gives -15, past slot 1 at -10, so the row goes on to slot 2. A step of
    // 3 gives -9 and goes to slot 0. The flick ends at -24 and is carried to slot 4 at -40. The
    // long runs of zeros push the earlier steps out of the recent ones, leaving just the last
    // direction to decide.
    const std::vector<Case> cases{
        {"a slow step back rests on the next slot behind", 5, -12, {-3}, 2},
        {"a slow step forward rests on the slot ahead", 5, -12, {3}, 0},
        {"a fast flick carries several slots", 5, 0, {-1, -8, -15}, 4},
        {"the largest of the last steps wins over a slow finish", 5, -2, {-4, -1, -0.5f}, 2},
        {"beyond the first slot it comes back to the first", 5, 0, {20, 20}, 0},
        {"beyond the last slot it comes back to the last", 5, -40, {-20, -20}, 4},
        {"a finger held still goes on one slot in the last direction",
         5,
         -15,
         {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         2},
        {"held still exactly on a slot after moving forward goes one on",
         5,
         -20,
         {-2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         1},
        {"a single hero always comes back to its slot", 1, 0, {-30}, 0},
        {"a single hero after a forward flick too", 1, 0, {30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heroes.clear();
        Build(c.slots);
        DragAndRelease(c.start, c.steps);
        EXPECT_EQ(ActiveIndex(), c.restingSlot);
        // The row must stop on the slot itself, not merely nearer to it than to another.
        EXPECT_FLOAT_EQ(RowX(), -10.0f * static_cast<float>(c.restingSlot));
        EXPECT_FALSE(carousel->decelerateTween.isRunning());
        EXPECT_FALSE(carousel->isMoving);
    }
}

TEST_F(CarouselTest, TheActiveSlotFollowsTheTargetNotTheDrag) {
    Build(3);
    // The row is now at -14, nearest to slot 1, while the target is still slot 0.
    carousel->Move({-14, 0, 0});
    EXPECT_EQ(ActiveIndex(), 0) << "a drag alone does not change the active hero";
    carousel->Decelerate();
    EXPECT_EQ(ActiveIndex(), 2) << "the glide's target does, at once";
    // A new press during the glide stops it where it is.
    Step(5);
    const float stoppedAt = RowX();
    // A move of zero stands for a finger put down: it ends the glide without shifting the row.
    carousel->Move({0, 0, 0});
    Step(10);
    EXPECT_FLOAT_EQ(RowX(), stoppedAt);
}

TEST_F(CarouselTest, PageDotJumpsAndUnknownHeroes) {
    Build(4);
    // As with a release, the active slot changes with the call and the row follows.
    carousel->OnClickSetGorath(*heroes[3]);
    EXPECT_EQ(ActiveIndex(), 3);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(RowX(), -30);
    // No slot carries this data, so both calls must leave the target alone; the skin call still
    // returns true.
    const GorathData stranger;
    carousel->OnClickSetGorath(stranger);
    EXPECT_TRUE(carousel->OnClickSetSkin(stranger, nullptr));
    EXPECT_EQ(ActiveIndex(), 3);
}

TEST_F(CarouselTest, EqualDistancesGoToTheLowerSlotAndNoSlotsIsAnError) {
    Build(2);
    // Halfway between slot 0 at 0 and slot 1 at -10.
    carousel->targetPosition = {-5, 0, 0};
    EXPECT_EQ(ActiveIndex(), 0);
    carousel->slotControllers.clear();
    ExpectError("Cannot get active gorath");
    EXPECT_FALSE(carousel->GetActiveGorathSlotController());
}

TEST_F(CarouselTest, PlatformsSinkAndRecedeAwayFromTheCentre) {
    Build(3);
    const Ref<Transform> platform =
        GameObject::Create("Platform", carousel->slotControllers[2]->transform().get())
            ->transform();
    carousel->slotControllers[2]->platformTransform = platform;
    // Slot 2 stands at 20 in the row, so this puts it 8 from the centre.
    carousel->slotParent->SetLocalPosition({-12, 0, 0});
    // Called directly, so the platform is placed for just this position of the row.
    carousel->ManualUpdate();
    EXPECT_FLOAT_EQ(platform->localPosition().y, -1);
    EXPECT_FLOAT_EQ(platform->localPosition().z, 4.5f);
}

}  // namespace
}  // namespace gorath
