/*
 * Stages small fights on the lanes and checks when damage lands, whom it reaches and what is left
 * behind when a unit goes. A test builds kinds with Kind, Dummy or Archer, puts units down with
 * Place or PlaceFacing, lets time run with Step, StepSeconds or StepUntil, and then reads health
 * and flags straight from the units. Unit objects come from a pool, so a reference taken before
 * Remove or Reuse can still be read, but after Reuse it describes a different unit; the later
 * tests depend on exactly that. Most health figures count down from the 10 of a fresh dummy.
 */
#include "support/game/SimulationTest.h"

#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/projectiles/CannonBulletController.h"
#include "battle/simulation/projectiles/ProjectileManager.h"
#include "battle/simulation/projectiles/ProjectileNetworkController.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {
namespace {

class UnitCombat : public SimulationTest {
protected:
    int Archer(int damage = 2) {
        return Kind(
            {.damage = static_cast<float>(damage), .range = 12, .attack = UnitAttackType::Range});
    }
};

TEST_F(UnitCombat, AFreshFightWaitsOneImpactDelayAndThenKeepsTheCadence) {
    UnitController& fighter = Place(Kind({.damage = 3}), us, 6);
    UnitController& dummy = PlaceFacing(Dummy(), fighter, 0.5f);
    const double met = Now();

    // One blow of 3 takes the dummy from 10 to 7 about a second after they meet, and the next
    // takes it to 4 a second later. Both times are measured from the meeting, so the second check
    // allows a wider error.
    ASSERT_TRUE(StepUntil([&] { return dummy.health == 7; }));
    EXPECT_NEAR(Now() - met, 1, 0.12);
    ASSERT_TRUE(StepUntil([&] { return dummy.health == 4; }));
    EXPECT_NEAR(Now() - met, 2, 0.2);
}

TEST_F(UnitCombat, TheKilledLeaveShortlyAfterAndTheWinnerWalksOn) {
    int wins = 0;
    InGameEvents::OnLocalUnitBattleWon().Connect([&](int) { ++wins; });
    // Damage of 10 kills the dummy with one blow, so the battle is won exactly once and the time
    // of death is plain.
    UnitController& fighter = Place(Kind({.damage = 10, .speed = 1}), us, 6);
    UnitController& dummy = PlaceFacing(Dummy(), fighter, 0.8f);

    ASSERT_TRUE(StepUntil([&] { return dummy.isDying; }));
    const double died = Now();
    ASSERT_TRUE(StepUntil([&] { return dummy.isInPool; }));
    EXPECT_NEAR(Now() - died, 0.31, 0.03);
    EXPECT_EQ(wins, 1);
    // An emptied target list is what frees the winner; reaching 8 from its start at 6 proves that
    // it really walks on and is not held by the dead unit.
    EXPECT_TRUE(fighter.targets.empty());
    EXPECT_TRUE(StepUntil([&] { return fighter.laneT > 8; }));
}

TEST_F(UnitCombat, ABlowHitsTheFirstContactsUpToMaxTargets) {
    UnitController& fighter = Place(Kind({.maxTargets = 2}), us, 6);
    const int dummy = Dummy();
    std::vector<UnitController*> enemies;
    // The two steps after each placement fix the order of contact as 0.7, 0.3, 0.5, which differs
    // from the order of distance. The third enemy stands nearer than the first and is still
    // spared, so contact order decides.
    for (const float gap : {0.7f, 0.3f, 0.5f}) {
        enemies.push_back(&PlaceFacing(dummy, fighter, gap));
        Step(2);
    }
    // Long enough for the first blow at about 1 second, too short for the second at about 2, so a
    // single loss of 1 health is expected.
    StepSeconds(1.3);
    EXPECT_EQ(enemies[0]->health, 9);
    EXPECT_EQ(enemies[1]->health, 9);
    EXPECT_EQ(enemies[2]->health, 10);
}

TEST_F(UnitCombat, AFreezePutsTheAttackOffByItsLength) {
    UnitController& fighter = Place(Kind({}), us, 6);
    UnitController& dummy = PlaceFacing(Dummy(), fighter, 0.5f);
    const double met = Now();
    StepSeconds(0.2);
    Freeze(fighter, 2);
    ASSERT_TRUE(StepUntil([&] { return dummy.health < 10; }));
    // The delay of 1 plus the freeze of 2 gives 3. An attack that started afresh after the thaw
    // would land at 0.2 + 2 + 1 = 3.2, outside the tolerance.
    EXPECT_NEAR(Now() - met, 3, 0.15);
}

TEST_F(UnitCombat, WhoCannotBeAttacked) {
    const int converter = Kind(
        {.attack = UnitAttackType::None,
         .abilities = {
             R"({"trigger": "OnTap", "abilityEffects": [{"$type": "AbilityTransformToTarget"}]})"}});
    UnitController& fighter = Place(Kind({}), us, 6);
    // Asks the fighter directly, without stepping, so each answer depends on the state set up just
    // before it and not on a fight in progress.
    const auto canAttack = [&](UnitController& unit) {
        return fighter.IsValidForAttack({&unit, DestructibleColliderType::Body}, false);
    };
    const int dummy = Dummy();

    EXPECT_TRUE(canAttack(PlaceFacing(dummy, fighter, 0.5f)));
    EXPECT_FALSE(canAttack(PlaceFacing(dummy, fighter, -0.1f))) << "already passed";
    EXPECT_FALSE(canAttack(Place(dummy, us, 6.5f))) << "a friend";
    // Each side counts from its own end of the lane. On a lane of 24, 17.5 for them is 6.5 for us,
    // so this unit would be half a unit ahead of the fighter if the lanes were the same.
    EXPECT_FALSE(canAttack(Place(dummy, them, 17.5f, 0))) << "another lane";

    UnitController& burrowed = PlaceFacing(dummy, fighter, 0.5f);
    burrowed.behaviourController->SetIsUnderGround(true);
    EXPECT_FALSE(canAttack(burrowed));

    UnitController& tempter = PlaceFacing(converter, fighter, 0.5f);
    EXPECT_FALSE(canAttack(tempter));
    // An unarmed unit with the transform ability is off limits only while it can act; the freeze
    // makes the same unit a valid target.
    Freeze(tempter, 1);
    EXPECT_TRUE(canAttack(tempter));
}

TEST_F(UnitCombat, ArchersReachTheNextLaneButNotTheOneBeyond) {
    Place(Archer(), us, 6, 0);
    // Position 16 on their side is 8 on ours, only 2 ahead of the archer and well within its range
    // of 12. Only the two lanes between them can keep it unhurt.
    UnitController& far = Place(Dummy(), them, 16, 2);
    StepSeconds(2);
    EXPECT_EQ(far.health, 10);

    UnitController& near = Place(Dummy(), them, 16, 1);
    EXPECT_TRUE(StepUntil([&] { return near.health == 8; }, 2));
    EXPECT_EQ(far.health, 10);
}

TEST_F(UnitCombat, AShotOutlivesItsShooterButNotItsTarget) {
    const auto& flying = ProjectileManager::instance()->activeProjectiles;
    const int archer = Archer(4);
    const int dummy = Dummy();
    UnitController& shooter = Place(archer, us, 6);
    UnitController& target = PlaceFacing(dummy, shooter, 5);
    ASSERT_TRUE(StepUntil([&] { return !flying.empty(); }));
    // The shot is already in the air, so it must carry its own damage: 10 - 4 = 6 with no shooter
    // left to ask.
    Remove(shooter);
    StepSeconds(0.5);
    EXPECT_EQ(target.health, 6);

    Place(archer, us, 6);
    ASSERT_TRUE(StepUntil([&] { return !flying.empty(); }));
    // The same object returns as a new unit with full health while a shot is on its way to the old
    // one. The shot must vanish, neither hitting the newcomer nor staying in the active list.
    Reuse(target, dummy, 13);
    StepSeconds(0.4);
    EXPECT_TRUE(flying.empty());
    EXPECT_EQ(target.health, 10);
}

TEST_F(UnitCombat, LobbedShotsHurtTheVillageWhenTheyLand) {
    UnitController& mage = Place(Dummy(), us, 6);
    ProjectileNetworkController::instance()->InitBattleMageProjectile(mage.networkID(), 3,
                                                                      Now() + 1);
    PoolManager::instance()->GetPoolable<CannonBulletController>()->Init(
        *CannonManager::instance()->GetCannon(0), them, {}, {-10, 0, 0}, Now() + 1, true);
    // Both shots were given their landing time at launch, so removing the thrower must not call
    // off the damage due.
    Remove(mage);
    StepSeconds(0.9);
    // The sum covers both villages at once: nothing may be hurt at 0.9 when the landing is due at
    // 1.
    EXPECT_EQ(Village(us) + Village(them), 2 * villageHealth);
    StepSeconds(0.2);
    EXPECT_EQ(Village(them), villageHealth - 3);
    EXPECT_EQ(Village(us), villageHealth - tuning().overchargeDamage);
}

TEST_F(UnitCombat, ARemovedUnitsAttackDoesNotRunOnIntoTheNextUnit) {
    UnitController& fighter = Place(Kind({.damage = 5}), us, 6);
    UnitController& dummy = PlaceFacing(Dummy(), fighter, 0.5f);
    // Just short of the impact at 1 second, so the attack has begun but has not yet hurt anyone.
    StepSeconds(0.9);
    ASSERT_TRUE(fighter.isPerformingAttack);

    Remove(fighter);
    EXPECT_FALSE(fighter.isPerformingAttack);
    StepSeconds(1);
    EXPECT_EQ(dummy.health, 10);
}

TEST_F(UnitCombat, AUnitRemovedAsItsBlowLandsLeavesNoEndedAttackBehind) {
    UnitController& fighter = Place(Kind({.damage = 5}), us, 6);
    UnitController& dummy = PlaceFacing(Dummy(), fighter, 0.5f);
    // Set by the blow's frame, read and cleared by the next physics step.
    ASSERT_TRUE(StepUntil([&] { return fighter.isAttackEnded; }));
    ASSERT_EQ(dummy.health, 5);

    // No further step runs between the blow and this removal, so only the removal itself can have
    // cleared the flags checked below.
    Remove(fighter);
    EXPECT_FALSE(fighter.isAttackEnded);
    EXPECT_FALSE(fighter.isPerformingAttack);
}

TEST_F(UnitCombat, AReusedObjectStartsClean) {
    const int kind = Dummy();
    UnitController& unit = Place(kind, us, 6);
    UnitController& partner = Place(kind, us, 9);
    unit.behaviourController->SetIsUnderGround(true);
    // The link is set on both sides, because reusing one partner has to clear the other's pointer
    // as well; otherwise it would refer to an unrelated unit.
    unit.unitLinkReference = &partner;
    partner.unitLinkReference = &unit;
    unit.specialAnimationEndTime = Now() + 100;

    Reuse(unit, kind, 6);
    EXPECT_FALSE(unit.behaviourController->isUnderground);
    EXPECT_EQ(unit.unitLinkReference, nullptr);
    EXPECT_EQ(partner.unitLinkReference, nullptr);
    EXPECT_TRUE(unit.CanMove());
}

TEST_F(UnitCombat, AnEaterInAReusedObjectDoesNotBurrowForTheCaptureOfTheUnitBefore) {
    const int eater = Kind(
        {.abilities = {
             R"({"trigger": "OnTap", "abilityEffects": [{"$type": "AbilityEatTarget", "tickRate": 1, "amount": 5}]})"}});
    UnitController& unit = Place(Dummy(), us, 11);
    // Leaves the object in a state that matters to an eater. The reuse has to wipe the state
    // history too, hence the check of previousState at the end.
    unit.ChangeState(UnitState::Capturing);

    Reuse(unit, eater, 6);
    Step(3);
    EXPECT_FALSE(unit.behaviourController->isUnderground);
    EXPECT_EQ(unit.previousState, UnitState::None);
}

TEST_F(UnitCombat, ContactsMadeInTheShelterAreReportedOnLeavingIt) {
    const int kind = Dummy();
    UnitController& unit = Place(kind, us, 2.2f);
    UnitController& stays = Place(kind, us, 2.3f);
    UnitController& goes = Place(kind, us, 2.1f);
    Step(3);
    EXPECT_TRUE(unit.targets.empty());

    Reuse(goes, kind, 9);
    // The shelter covers the first tenth of the lane, 2.4 of 24, so 2.5 is just outside. The
    // contact with the unit at 2.3 was made earlier and held back; it may be reported only now,
    // and without the one that has since been reused.
    unit.laneT = 2.5f;
    Step();
    ASSERT_EQ(unit.targets.size(), 1U) << "the reused object never touched it";
    EXPECT_EQ(unit.targets[0].unitController, &stays);
}

TEST_F(UnitCombat, ContactsMadeInTheShelterDoNotPassToTheNextUnit) {
    const int kind = Dummy();
    UnitController& unit = Place(kind, us, 1);
    Place(kind, us, 1.2f);
    Step(3);
    // The contact at 1.2 is still held back here. Were it kept with the object, it would surface
    // at 9, outside the shelter, as a target never met.
    Reuse(unit, kind, 9);
    Step(3);
    EXPECT_TRUE(unit.targets.empty());
}

}  // namespace
}  // namespace gorath
