/*
 * Places units that carry abilities in a stepped simulation and checks when an ability fires, how
 * often, and what becomes of a use that is still waiting. Uses are counted in two ways: by the
 * ability controller's own tally, read by the ability's index, or by the health the enemy village
 * has lost to an effect that costs it one point a use. The later tests remove, reuse or freeze a
 * unit between the trigger and the effect, so the order and length of their steps matter.
 */
#include "support/game/SimulationTest.h"

#include <algorithm>

#include "battle/hud/UIGameController.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/simulation/abilities/QueuedAbility.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Camera.h"
#include "engine/room/RoomClient.h"
#include "engine/widgets/PointerListener.h"
#include "gamedata/units/AnimControllerType.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

class AbilityTriggers : public SimulationTest {
protected:
    /// An ability whose every use costs the other village one health.
    static std::string Counted(const std::string& fields) {
        // The fields are spliced in front of a comma, so they must be non-empty and must not end
        // in a comma themselves.
        return "{" + fields +
               R"(, "abilityEffects": [{"$type": "AbilityVillageDamage", "damage": 1}]})";
    }

    // With attack type None the unit strikes no blows of its own that could disturb the counts.
    int DummyWith(const std::string& ability) {
        return Kind({.attack = UnitAttackType::None, .abilities = {ability}});
    }

    // Counts effects that have landed, not uses that were queued. The total is never reset within
    // a test, so later expectations include what earlier units did.
    int uses() { return villageHealth - Village(them); }
};

// The counts fit together: the 3 of OnTakeDamage are the 2 hits on the enemy plus the 1 on the
// unit itself, and the 1 of OnUnitDeath is the enemy's death alone. The unit's own end shows up
// under OnDeath, and its fatal hit is not counted as one more hit taken.
TEST_F(AbilityTriggers, EachTriggerFiresAtItsPointOfAUnitsLife) {
    // It spawns, kills one enemy in two blows, captures the tower, takes a hit and dies.
    const std::pair<std::string, int> expected[] = {
        {"OnSpawn", 1},
        {"OnEnterCombat", 1},
        {"OnBeginAttack", 2},
        {"OnDealDamage", 2},
        {"OnKill", 1},
        {"OnEnterEnemyCollider", 1},
        {"OnTakeDamage", 3},
        {"OnEnemyTakeDamage", 2},
        {"OnFriendlyTakeDamage", 1},
        {"OnUnitDeath", 1},
        {"OnEnemyUnitDeath", 1},
        {"OnFriendlyUnitDeath", 0},
        {"OnEnterTowerZone", 1},
        {"OnLeaveTowerZone", 1},
        {"OnTap", 1},
        {"OnDeath", 1},
        {"OnExitCombat", 0},
    };
    UnitRecipe recipe{.damage = 5, .speed = 1};
    // Abilities are added in table order, so a row's position is also the index of its ability in
    // the check at the end.
    for (const auto& [trigger, count] : expected) {
        recipe.abilities.push_back(R"({"trigger": ")" + trigger + "\"}");
    }
    UnitController& unit = Place(Kind(recipe), us, 6);
    PlaceFacing(Dummy(), unit, 2);
    ASSERT_TRUE(StepUntil([&] { return unit.hasPassedCapturePoint; }, 20));
    unit.OnTap();
    network().ChangeHealth(0, unit.networkID(), -1);
    // The light hit gets steps of its own, so that it is over before the fatal one is sent.
    Step(2);
    network().ChangeHealth(0, unit.networkID(), -99);
    StepSeconds(0.5);

    for (int i = 0; const auto& [trigger, count] : expected) {
        EXPECT_EQ(unit.abilityController->GetTimesUsed(i++), count) << trigger;
    }
}

TEST_F(AbilityTriggers, APressOnTheScreenTapsOnlyOurOwnUnits) {
    SteppedHost host(world);
    const int kind = DummyWith(R"({"trigger": "OnTap"})");
    UnitController& ours = Place(kind, us, 6);
    UnitController& theirs = Place(kind, them, 6);
    Step();
    for (const UnitController* unit : {&ours, &theirs}) {
        const Vector3 point = Camera::main()->WorldToScreenPoint(unit->GetLanePosition());
        host.Tap({point.x, point.y});
        Step(2);
    }
    EXPECT_EQ(ours.abilityController->GetTimesUsed(0), 1);
    EXPECT_EQ(theirs.abilityController->GetTimesUsed(0), 0);
}

// The same press would tap the unit if the interface's listener did not take it first.
TEST_F(AbilityTriggers, APressThatTheInterfaceTakesTapsNoUnitBehindIt) {
    SteppedHost host(world);
    UnitController& unit = Place(DummyWith(R"({"trigger": "OnTap"})"), us, 6);
    bool isClicked = false;
    PointerListener::Of(*UIGameController::instance()->gameObject())->SetClick([&] {
        isClicked = true;
    });
    Step();
    const Vector3 point = Camera::main()->WorldToScreenPoint(unit.GetLanePosition());
    host.Tap({point.x, point.y});
    Step(2);
    // Shows that the press did arrive, so that zero uses cannot come from a tap that missed
    // everything.
    EXPECT_TRUE(isClicked);
    EXPECT_EQ(unit.abilityController->GetTimesUsed(0), 0);
}

// A period of 2 at attack speed 2 lasts 1 second. By 2.3 seconds two uses are over and 0.3 of the
// next period has run. The freeze holds it there until 5.3; at 5.8 it stands at 0.8, and at 6.3 it
// has passed 1, which gives the third use.
TEST_F(AbilityTriggers, APeriodFollowsAttackSpeedAndHoldsWhileFrozen) {
    UnitController& unit =
        Place(Kind({.attackSpeed = 2,
                    .abilities = {Counted(
                        R"("trigger": "OnTick", "triggerCount": 2, "affectedByAttSpeed": true)")}}),
              us, 6);
    StepSeconds(0.9);
    EXPECT_EQ(uses(), 0);
    StepSeconds(1.4);
    EXPECT_EQ(uses(), 2);
    Freeze(unit, 3);
    StepSeconds(3.5);
    EXPECT_EQ(uses(), 2);
    StepSeconds(0.5);
    EXPECT_EQ(uses(), 3);
}

// A period of 0.2 would allow about ten uses in 2 seconds, but maxCount stops each unit at two.
// Two units account for all 4 uses, and the equal number of calls shows that a refused use is not
// sent at all.
TEST_F(AbilityTriggers, AnAbilityThatIsUsedUpOrShelteredStaysOffTheWire) {
    int calls = 0;
    RoomClient::instance().OnCallSent.Connect(
        [&](const RoomCall& call) { calls += call.name == calls::QueueAbility.name; });
    const int kind =
        DummyWith(Counted(R"("trigger": "OnTick", "triggerCount": 0.2, "maxCount": 2)"));
    Place(kind, us, 6);
    Place(kind, us, 9);
    // This unit stands at the very start of the lane, where it is sheltered and adds nothing to
    // either count.
    Place(kind, us, 0);
    StepSeconds(2);
    EXPECT_EQ(uses(), 4);
    EXPECT_EQ(calls, 4);
}

TEST_F(AbilityTriggers, AThresholdFiresOnEveryChangeBelowIt) {
    UnitController& unit =
        Place(DummyWith(Counted(R"("trigger": "OnHealthBelow", "triggerCount": 5)")), us, 6);
    // Health equal to the threshold of 5 does not fire, 4 and 3 fire once each, and the change to
    // 0 adds nothing. The totals are cumulative.
    for (const auto [health, total] : {std::pair{5, 0}, {4, 1}, {3, 2}, {0, 2}}) {
        unit.SetHealth(health);
        Step(3);
        EXPECT_EQ(uses(), total) << health;
    }
}

// The contact happens inside the 1 second freeze. At 0.9 the use is still held back, and at 1.2 it
// has been made exactly once.
TEST_F(AbilityTriggers, AContactMadeWhileFrozenIsAnsweredAtTheThaw) {
    UnitController& unit = Place(
        DummyWith(Counted(R"("trigger": "OnEnterEnemyCollider", "isQueueable": true)")), us, 6);
    Freeze(unit, 1);
    PlaceFacing(Dummy(), unit, 0.5f);
    StepSeconds(0.9);
    EXPECT_EQ(uses(), 0);
    StepSeconds(0.3);
    EXPECT_EQ(uses(), 1);
}

// The effect is due 1 second after the tap. Removing the owner at 0.5 does not cancel it, but once
// the object serves as a new unit the old use must not land.
TEST_F(AbilityTriggers, AUseOutlastsItsOwnersRemovalButNotItsReuse) {
    const int kind = DummyWith(Counted(R"("trigger": "OnTap", "abilityDelay": 1)"));
    UnitController& removed = Place(kind, us, 6);
    removed.OnTap();
    StepSeconds(0.5);
    Remove(removed);
    EXPECT_EQ(uses(), 0);
    StepSeconds(1);
    EXPECT_EQ(uses(), 1);

    // With 0 the object is reused before a single step has followed the tap, with 10 while the
    // delay is running.
    for (const int stepsBeforeReuse : {0, 10}) {
        UnitController& reused = Place(kind, us, 6);
        reused.OnTap();
        Step(stepsBeforeReuse);
        Reuse(reused, kind, 6);
        StepSeconds(1.5);
        // The one use is that of the removed unit above; neither reused unit adds to it.
        EXPECT_EQ(uses(), 1) << stepsBeforeReuse;
    }
}

TEST_F(AbilityTriggers, AUseQueuedInItsOwnersLastStepPlaysWithoutItsClip) {
    // A kind with an animation view of its own, which goes with the other views at the removal:
    // a converter or a spell may take the unit away in the step in which it entered combat.
    const auto minotaur = std::ranges::find(InterfaceStaticData::units(), "Minotaur",
                                            [](const auto& kind) { return kind->referenceName; });
    ASSERT_NE(minotaur, InterfaceStaticData::units().end());
    UnitData& kind = **minotaur;
    ASSERT_EQ(kind.animCtrlType, AnimControllerType::Minotaur);
    // This overwrites the shared record of the kind, so it must come before the units are placed,
    // and both rounds of the loop use it.
    kind.unitAbilities = {Read<UnitAbility>(
        Counted(R"("trigger": "OnEnterCombat", "unitAnimation": "attackCharge")"))};

    for (const bool removed : {false, true}) {
        UnitController& unit = Place(kind.ID, us, 6);
        Step();
        // Queued directly by index and without targets, so that the removal can follow in the same
        // step without any real combat.
        network().QueueAbility(unit.networkID(), 0, {});
        if (removed) Remove(unit);
        Step();
        // The clip holds a unit in play still for its length.
        EXPECT_EQ(unit.specialAnimationEndTime > Now(), !removed) << removed;
        StepSeconds(0.5);
        // The effect lands in both rounds; only the clip is missing in the second, where the total
        // rises from 1 to 2.
        EXPECT_EQ(uses(), removed ? 2 : 1);
        if (!removed) Remove(unit);
    }
}

// The contact is queued during the freeze and answered after it, when the victim is gone. The use
// is still counted, but there is nothing to turn into, so the converter must stay in play rather
// than go to the pool.
TEST_F(AbilityTriggers, AConverterWhoseVictimLeftDuringAFreezeIsNotSpent) {
    UnitController& converter =
        Place(DummyWith(R"({"trigger": "OnEnterEnemyCollider", "isQueueable": true,
        "abilityEffects": [{"$type": "AbilityTransformToTarget"}]})"),
              us, 6);
    Freeze(converter, 1);
    const UnitController& victim = PlaceFacing(Dummy(), converter, 0.5f);
    StepSeconds(0.5);
    Remove(victim);
    StepSeconds(1);
    EXPECT_EQ(converter.abilityController->GetTimesUsed(0), 1);
    EXPECT_FALSE(converter.isInPool);
}

TEST_F(AbilityTriggers, AUseLeavesOutATargetThatHasBeenReused) {
    UnitController& owner =
        Place(DummyWith(R"({"trigger": "OnTap", "abilityDelay": 1, "abilityEffects": [
        {"$type": "AbilityStatChangeTarget", "target": "Enemy", "amount": {"amount": -3}}]})"),
              us, 6);
    const int dummy = Dummy();
    UnitController& stays = Place(dummy, them, 5);
    UnitController& reused = Place(dummy, them, 8);
    // Both targets are named by network ID at the start, half a second before one of the objects
    // becomes another unit.
    network().QueueAbility(owner.networkID(), 0, {stays.networkID(), reused.networkID()});
    StepSeconds(0.5);
    // Same kind and same place as before, so only the change of identity can spare it. The other
    // target falls from 10 to 7.
    Reuse(reused, dummy, 8);
    StepSeconds(1);
    EXPECT_EQ(stays.health, 7);
    EXPECT_EQ(reused.health, 10);
}

// Index 1 must lead to the second record, which tells a lookup by index from one that takes the
// first ability.
TEST_F(AbilityTriggers, AQueuedUseNamesTheRecordOfItsOwnersKind) {
    const int kind = Kind({.abilities = {R"({"referenceName": "a", "trigger": "OnTap"})",
                                         R"({"referenceName": "b", "trigger": "OnTap"})"}});
    const QueuedAbility use(Place(kind, us, 6), 1, {});
    EXPECT_EQ(use.unitAbility().referenceName, "b");
}

}  // namespace
}  // namespace gorath
