/*
 * Checks which units a body or a range collider reports as targets. One group of tests suspends a
 * fighter's colliders, lets others enter, then changes those units or the fighter before looking
 * at the target list. The last test measures the range boxes in each lane and tells a hit on a
 * body from a mere overlap of two ranges. Steps are needed between placing and checking, since
 * contacts are found while the simulation runs.
 */
#include "battle/simulation/colliders/DestructibleColliderController.h"
#include "battle/simulation/colliders/DestructibleColliderManager.h"
#include "battle/simulation/colliders/RangedColliderController.h"
#include "engine/physics/BoxCollider.h"
#include "support/game/SimulationTest.h"

namespace gorath {
namespace {

class Colliders : public SimulationTest {
protected:
    /// A fighter that has stepped once, so that its own shelter test no longer changes anything.
    UnitController& Fighter(int laneID = 1) {
        UnitController& fighter = Place(Kind({}), us, 6, laneID);
        Step(1);
        return fighter;
    }

    // Targets are compared by address and in list order, so an unexpected, missing or doubled
    // contact makes the comparison fail.
    static std::vector<const UnitController*> Contacts(const UnitController& unit) {
        std::vector<const UnitController*> found;
        for (const UnitTarget& target : unit.targets) found.push_back(target.unitController);
        return found;
    }

    // Takes the full width of the box along x, so the distance reached to either side is half of
    // it.
    static float Reach(const UnitController& unit, int laneID) {
        return unit.colliderManager->rangedColliderList.at(laneID)
            ->colliderController->GetComponent<BoxCollider>()
            ->size.x;
    }
};

TEST_F(Colliders, ASuspendedBodyReportsOnlyThoseWhoEnteredAndAreStillTheSameUnits) {
    UnitController& fighter = Fighter();
    // Suspended before anyone arrives, so that all four contacts are made while nothing may be
    // reported.
    fighter.colliderManager->ToggleSuspension(true);
    const int dummy = Dummy();
    UnitController& stayer = PlaceFacing(dummy, fighter, 0.5f);
    UnitController& leaver = PlaceFacing(dummy, fighter, 0.4f);
    UnitController& removed = PlaceFacing(dummy, fighter, 0.3f);
    UnitController& reused = PlaceFacing(dummy, fighter, 0.2f);
    Step(2);
    EXPECT_TRUE(fighter.targets.empty());

    // Each of the three is spoiled in its own way: one moves to another lane, one leaves play, and
    // one comes back as a new unit of the same kind in lane 0.
    network().SetLane(leaver.networkID(), 2, leaver.laneT);
    Remove(removed);
    Reuse(reused, dummy, 4, 0);
    Step(2);
    // Lifting the suspension reports the held contacts at once; no step is run before the check.
    fighter.colliderManager->ToggleSuspension(false);
    EXPECT_EQ(Contacts(fighter), std::vector<const UnitController*>{&stayer});
}

TEST_F(Colliders, AReusedUnitForgetsWhoEnteredItsPredecessor) {
    UnitController& fighter = Fighter();
    fighter.colliderManager->ToggleSuspension(true);
    const UnitController& enemy = PlaceFacing(Dummy(), fighter, 0.5f);
    Step(2);

    // The fighter's object becomes a new unit in another lane while a contact of the old one is
    // still held back.
    Reuse(fighter, Kind({}), 6, 0);
    StepSeconds(0.5);
    // The enemy is still in play, so the empty list cannot be explained by its removal.
    EXPECT_FALSE(enemy.isInPool);
    EXPECT_TRUE(fighter.targets.empty());
}

TEST_F(Colliders, RangeReachesLessFarIntoTheOtherLanesAndFindsOnlyBodies) {
    UnitController& archer = Place(Kind({.range = 3, .attack = UnitAttackType::Range}), us, 6);
    ASSERT_EQ(archer.colliderManager->rangedColliderList.size(), 3u);
    for (int laneID = 0; laneID < 3; ++laneID) {
        const float scale = LaneManager::instance()->GetLane(laneID)->GetLogicalScaleFactor();
        // The own lane gets the full range of 3 and the others three quarters of it, 2.25, each
        // times the scale of that lane.
        EXPECT_FLOAT_EQ(Reach(archer, laneID), (laneID == 1 ? 3 : 2.25f) * scale) << laneID;
    }
    const UnitController& melee = Place(Kind({}), us, 6, 0);
    EXPECT_TRUE(melee.colliderManager->rangedColliderList.empty());
    Remove(melee);

    // Boxes of reach 1.5 either way: at a gap of 2.5 only the two ranges overlap; at 1.5 the
    // archer's range holds the other's body, and the bodies are still apart.
    const int rival = Kind({.range = 3, .attack = UnitAttackType::None});
    const UnitController& far = PlaceFacing(rival, archer, 2.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(archer.targets.empty());
    Remove(far);
    const UnitController& near = PlaceFacing(rival, archer, 1.5f);
    StepSeconds(0.3);
    ASSERT_EQ(Contacts(archer), std::vector<const UnitController*>{&near});
    // The contact must come from the range collider, which shows that the archer has not simply
    // bumped into the rival.
    EXPECT_EQ(archer.targets.front().colliderType, DestructibleColliderType::Range);
}

}  // namespace
}  // namespace gorath
