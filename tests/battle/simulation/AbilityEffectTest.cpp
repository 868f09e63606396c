/*
 * Runs ability effects on small made-up units and checks what they do to health, stats, lanes and
 * ownership. Most tests hand an effect straight to a unit with Play, giving its kind, its fields
 * as JSON and, where needed, its targets; others write the ability into a unit's recipe and let a
 * trigger such as a death or a contact set it off. Positions along a lane are measured from the
 * owner's own village, so a place at t for one player is at laneLength - t for the other. Dummies
 * start with 10 health, which the expected values build on.
 */
#include "support/game/SimulationTest.h"

#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/conditions/ImmuneToBoulderCondition.h"
#include "support/ExpectedErrors.h"

namespace gorath {
namespace {

using AbilityEffects = SimulationTest;
using enum DestructibleStatType;

TEST_F(AbilityEffects, TheSimpleKindsSetTheOwnersManners) {
    UnitController& unit = Place(Kind({}), us, 6);
    Play(unit, "SetAttackType", R"("attackType": "Range", "projectileType": "FireballGreen")");
    Play(unit, "SetFortify", R"("fortify": true)");
    Play(unit, "SetIntangibleness", R"("intangibleness": "CanPassAll")");
    Play(unit, "SetIsUnderGround", R"("isUnderground": true)");
    Play(unit, "ApplyCondition", R"("conditionClass": "ImmuneToBoulder")");
    Play(unit, "SkipAttack");

    const UnitBehaviourController& behaviour = *unit.behaviourController;
    EXPECT_EQ(behaviour.attackType, UnitAttackType::Range);
    EXPECT_EQ(behaviour.projectileType, ProjectileType::FireballGreen);
    EXPECT_EQ(behaviour.intangibleness, UnitIntangiblenessType::CanPassAll);
    EXPECT_TRUE(behaviour.isFortified && behaviour.isUnderground);
    EXPECT_TRUE(unit.conditions().GetCondition<ImmuneToBoulderCondition>());
    // Skipping an attack puts the next one off by 1.5 s from now. No time is stepped in this test,
    // so the two times can be compared directly.
    EXPECT_DOUBLE_EQ(unit.attackStartTime, Now() + 1.5);

    // This effect comes last because it sends the unit back to its pool, after which its behaviour
    // could no longer be checked.
    Play(unit, "RemoveSelf");
    EXPECT_TRUE(unit.isInPool);
}

TEST_F(AbilityEffects, UnitsAreMovedAlongAndAcrossLanes) {
    UnitController& owner = Place(Dummy(), us, 6);
    UnitController& target = Place(Dummy(), them, 9);
    Play(owner, "ChangePosition", R"("targetLaneT": 0.5, "travelSpeed": 10)");
    // The effect moves the unit by one step of 0.02 s. At speed 10 that covers 0.2 of the target
    // distance of half a lane, so a single activation advances the unit by a tenth of the lane.
    EXPECT_FLOAT_EQ(owner.laneT, 6 + laneLength * 0.5f * 0.02f * 10);

    Play(owner, "ChangeLane", R"("effectTarget": true)", {&target});
    // Which neighbouring lane is chosen is left open; the target just has to leave lane 1 and keep
    // its place along the lane.
    EXPECT_NE(target.laneID(), 1);
    EXPECT_EQ(target.laneT, 9);

    ExpectError("Cannot not change lane on target. No targets on owner.");
    Play(owner, "ChangeLane", R"("effectTarget": true)");
    EXPECT_EQ(owner.laneID(), 1);
}

TEST_F(AbilityEffects, ABombGoesOffWhereItsCarrierDied) {
    UnitController& bomber = Place(Kind({.abilities = {R"({"trigger": "OnDeath", "abilityEffects": [
        {"$type": "AbilityDamageRange", "playerTarget": "Enemy", "damage": 4, "range": 2}]})"}}),
                                   us, 6);
    const int dummy = Dummy();
    UnitController& near = PlaceFacing(dummy, bomber, 2);
    UnitController& far = PlaceFacing(dummy, bomber, 4);
    // This one stands 1.5 from the bomber and so within the range of 2, but on the bomber's side.
    // It shows that the player filter spares it, while the far enemy at 4 is spared by distance.
    UnitController& friendly = Place(dummy, us, 4.5f);
    bomber.SetHealth(0);
    StepSeconds(0.6);
    EXPECT_EQ(near.health, 6);
    EXPECT_EQ(far.health, 10);
    EXPECT_EQ(friendly.health, 10);
}

TEST_F(AbilityEffects, RandomDamageHitsNobodyTwice) {
    const int dummy = Dummy();
    UnitController& first = Place(dummy, them, 5, 0);
    UnitController& second = Place(dummy, them, 5, 2);
    Play(Place(dummy, us, 6), "RandomTargetDamage",
         R"("playerTarget": "Enemy", "laneTarget": "All", "quantity": 3, "damage": 2)");
    // Three hits are asked for and there are two enemies. The third hit is dropped, so each loses
    // 2 health once and none falls to 6.
    EXPECT_EQ(first.health, 8);
    EXPECT_EQ(second.health, 8);
}

TEST_F(AbilityEffects, LightningNeedsAContactAndStrikesTheNearestInRange) {
    const char* lightning = R"("playerTarget": "Enemy", "damage": 3, "targetCount": 2, "range": 5)";
    const int dummy = Dummy();
    UnitController& owner = Place(dummy, us, 6, 0);
    UnitController& third = PlaceFacing(dummy, owner, 4.8f);
    // Seen from the owner's side this enemy is at 6.5 in the next lane, just half a unit further
    // along, and so nearer than the one 4.8 ahead in the owner's lane.
    UnitController& nextLane = Place(dummy, them, laneLength - 6.5f, 1);
    Step(3);
    Play(owner, "LightningDamage", lightning);
    EXPECT_EQ(nextLane.health, 10);

    UnitController& touching = PlaceFacing(dummy, owner, 0.5f);
    // Contacts are found by the physics, so a few steps have to pass before the newcomer counts as
    // touching. The first strike failed for want of such a contact.
    Step(3);
    Play(owner, "LightningDamage", lightning);
    EXPECT_EQ(touching.health, 7);
    EXPECT_EQ(nextLane.health, 7);
    // It is within the range of 5, but the two strikes have gone to the nearer enemies.
    EXPECT_EQ(third.health, 10);
}

TEST_F(AbilityEffects, SpawnsComeFromTheVillageOrRiseAtATarget) {
    const int minion = Dummy();
    const int plain = Dummy();
    // The fragment ends with a comma, so that further fields can be appended to it.
    const std::string unit = R"("unit": {"orbID": )" + std::to_string(minion) + "}, ";
    UnitController& owner = Place(plain, us, 6);
    const UnitList& all = units().allActiveUnits;

    Play(owner, "Spawn",
         unit + R"("laneTarget": "All", "limitSpawnCount": true, "maxSpawnCount": 2)");
    // The list is live and keeps the order of arrival: the owner first, then the two minions. The
    // limit of 2 stops the spawning before the last lane gets one.
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[1]->laneID(), 0);
    EXPECT_EQ(all[2]->laneID(), 1);

    const UnitList targets{&Place(minion, them, 9), &Place(plain, them, 4), &Place(plain, them, 7)};
    Play(owner, "SpawnAtTarget", unit + R"("playerTarget": "Enemy")", targets);
    // Three spawned or placed earlier, three targets and one new minion make seven. The minion
    // rises for our side where the second target stands: their 4 is our laneLength - 4.
    ASSERT_EQ(all.size(), 7U);
    EXPECT_EQ(all.back()->id, minion);
    EXPECT_EQ(all.back()->playerID(), us);
    EXPECT_EQ(all.back()->laneT, laneLength - 4);
}

TEST_F(AbilityEffects, AHealthAuraCanStealFromThoseInFront) {
    const int dummy = Dummy();
    UnitController& owner = Place(dummy, us, 6);
    UnitController& ahead = PlaceFacing(dummy, owner, 3);
    PlaceFacing(dummy, owner, 6);
    UnitController& behind = PlaceFacing(dummy, owner, -2);
    Play(
        owner, "StatChange",
        R"("aura": "Enemy", "amount": {"amount": -4}, "steal": true, "onlyTargetUnitsInFront": true)");
    EXPECT_EQ(ahead.health, 6);
    EXPECT_EQ(behind.health, 10);
    // The unnamed enemy at distance 6 is drained as well, so the owner gains 4 from each of two
    // units: 10 + 4 + 4. The gain may pass the health it started with.
    EXPECT_EQ(owner.health, 18);
}

TEST_F(AbilityEffects, StatChangesReachTheAuraTheTargetsOrTheLinkedUnit) {
    const std::string doubled = R"("stat": "Damage", "amount": {"amount": 2})";
    const int partnerKind = Kind({.damage = 3});
    UnitController& owner = Place(Kind({.damage = 1}), us, 6);
    UnitController& partner = Place(partnerKind, us, 9, 0);
    UnitController& neighbour = Place(partnerKind, us, 9);
    UnitController& enemy = Place(partnerKind, them, 5);

    Play(owner, "StatChange", doubled + R"(, "aura": "Friendly", "ignoreSelf": true)");
    EXPECT_EQ(neighbour.GetStat(Damage), 6);
    EXPECT_EQ(owner.GetStat(Damage), 1);

    Play(owner, "StatChangeTarget", doubled + R"(, "target": "Enemy")", {&partner, &enemy});
    EXPECT_EQ(enemy.GetStat(Damage), 6);
    // The partner was passed as a target too, but it is a friend and the filter asks for enemies.
    // Its damage of 3 also shows that the aura before did not reach the other lane.
    EXPECT_EQ(partner.GetStat(Damage), 3);

    Play(
        owner, "CreateUnitLink",
        R"("unitTargetType": "Friendly", "laneTargetType": "Others", "linkBoth": true, "unitLinkTarget": {"orbID": )" +
            std::to_string(partnerKind) + "}");
    Play(owner, "StatChangeUnitLink", doubled);
    EXPECT_EQ(partner.GetStat(Damage), 6);
    EXPECT_EQ(partner.unitLinkReference, &owner);
}

TEST_F(AbilityEffects, AWebHoldsItsVictimsUntilTheSpinnerLeaves) {
    UnitController& spider = Place(Dummy(), us, 6);
    UnitController& fly = Place(Kind({.speed = 1}), them, 4);
    Play(spider, "ImmobilizeTarget",
         R"("targetType": "Enemy", "isPermanent": true, "newTangiblenes": "CanBePassed")");
    StepSeconds(1);
    EXPECT_EQ(fly.laneT, 4);
    EXPECT_EQ(fly.behaviourController->intangibleness, UnitIntangiblenessType::CanBePassed);

    // The hold is permanent, so time alone would not end it. Reuse ends the spider's life while
    // its object goes on as another unit; the web has to go with the life and give the fly back
    // its solidity.
    Reuse(spider, Dummy(), 6);
    StepSeconds(1);
    EXPECT_GT(fly.laneT, 5);
    EXPECT_EQ(fly.behaviourController->intangibleness, UnitIntangiblenessType::Solid);
}

TEST_F(AbilityEffects, AShieldCoversItsAuraAndThawsIt) {
    const int dummy = Dummy();
    UnitController& covered = Place(dummy, us, 9);
    UnitController& outside = Place(dummy, us, 9, 0);
    Freeze(covered, 10);
    Play(Place(dummy, us, 6), "SpellShield", R"("immuneTo": "Enemy", "aura": "Friendly")");
    // The freeze was to last 10 s and no time has passed, so it is the shield that ended it.
    EXPECT_FALSE(covered.isFrozen());
    EXPECT_TRUE(covered.conditions().GetCondition<DestructibleSpellShieldCondition>());
    EXPECT_FALSE(outside.conditions().GetCondition<DestructibleSpellShieldCondition>());
}

TEST_F(AbilityEffects, AConverterIsSpentOnOneUnit) {
    const int converter = Kind(
        {.attack = UnitAttackType::None,
         .abilities = {
             R"({"trigger": "OnEnterEnemyCollider", "abilityEffects": [{"$type": "AbilityTransformToTarget"}]})"}});
    const int dummy = Dummy();
    UnitController& owner = Place(converter, us, 6);
    UnitController& first = PlaceFacing(dummy, owner, 0.5f);
    UnitController& second = PlaceFacing(dummy, owner, 0.6f);
    StepSeconds(0.2);
    EXPECT_TRUE(owner.isInPool);
    // One of the two has changed sides and the other has not, whichever it was. Had both or
    // neither been converted, their owners would be the same.
    EXPECT_NE(first.playerID(), second.playerID());

    units().RemoveAllUnits();
    // Two converters that meet are spent on each other, which leaves nobody in play.
    PlaceFacing(converter, Place(converter, us, 6), 0.5f);
    StepSeconds(0.2);
    EXPECT_TRUE(units().allActiveUnits.empty());
}

// Dying takes the unit out of combat, which sets off the ability; the delay of 1 s keeps the unit
// dying for that long before it rises. Two such returns are allowed.
const UnitRecipe twiceRisen{.health = 8, .abilities = {R"({
    "trigger": "OnExitCombat", "canActivateOnDying": true, "abilityDelay": 1,
    "abilityEffects": [{"$type": "AbilityResurrection", "numberOfResurrections": 2}]})"}};

TEST_F(AbilityEffects, AResurrectionWorksOnlySoOften) {
    UnitController& unit = Place(Kind(twiceRisen), us, 6);
    for (int life = 0; life < 2; ++life) {
        unit.SetHealth(0);
        // At 0.8 s the delay of 1 s is still running, and at 1.3 s the unit is back with its full
        // 8 health. After the third death no return is left, so it is gone within 0.5 s, without
        // waiting out the delay.
        StepSeconds(0.8);
        EXPECT_TRUE(unit.isDying && !unit.isInPool);
        StepSeconds(0.5);
        EXPECT_FALSE(unit.isDying);
        EXPECT_EQ(unit.health, 8);
    }
    unit.SetHealth(0);
    StepSeconds(0.5);
    EXPECT_TRUE(unit.isInPool);
}

TEST_F(AbilityEffects, AUnitKilledInItsShelterDoesNotWaitToRise) {
    // Apart from the position, at 1 instead of 6, this is the unit of the test above. The 2 s are
    // longer than the delay, so a resurrection would have shown by then.
    UnitController& unit = Place(Kind(twiceRisen), us, 1);
    unit.SetHealth(0);
    StepSeconds(2);
    EXPECT_TRUE(unit.isInPool);
}

TEST_F(AbilityEffects, AUnitStruckDownAsItRisesDiesAnew) {
    UnitController& unit = Place(Kind(twiceRisen), us, 6);
    unit.SetHealth(0);
    StepSeconds(0.1);
    // The blow falls before any physics step has seen the unit healthy.
    Play(unit, "Resurrection");
    unit.SetHealth(0);
    StepSeconds(0.1);
    // Each of the two deaths has to count as a use of the ability. A second death taken for a
    // continuation of the first would leave the count at 1.
    EXPECT_EQ(unit.abilityController->GetTimesUsed(0), 2);
}

TEST_F(AbilityEffects, ARaisedLimitBelongsToOneUnitAndIsRaisedOnEveryPeer) {
    const int kind =
        Kind({.abilities = {R"({"referenceName": "Bite", "trigger": "OnTap", "maxCount": 1})"}});
    UnitController& unit = Place(kind, us, 6);
    const auto raise = Effect("MaxCountModifier",
                              R"("abilityReference": "Bite", "increment": 2, "countLimit": 6)");
    // The limit of 1 rises by 2 each time, to 3 and then 5. A further rise would give 7, above the
    // cap of 6, and is dropped whole instead of being cut to 6.
    for (const int expected : {3, 5, 5}) {
        raise->Activate(unit, {});
        EXPECT_EQ(unit.abilityController->GetMaxCount(0), expected);
    }
    EXPECT_EQ(Place(kind, us, 9).abilityController->GetMaxCount(0), 1);
}

TEST_F(AbilityEffects, AnAncientFollowsItsOwnersUpgradeLevel) {
    const int kind = Kind({.health = 10});
    UnitData& data = *InterfaceStaticData::GetUnitData(kind);
    data.ancient = true;
    data.unitLevels.resize(1);
    data.unitLevels[0].levelIndex = 1;
    data.unitLevels[0].statData = {{Health, 2, StatBlendMode::Multiply},
                                   {ManaPrAttack, 2, StatBlendMode::Add}};
    // The upgrade level has to be set before the unit is placed, as its health is taken from its
    // stats on arrival. The opponent keeps the plain 10 for the same kind.
    Player(us).settings.ancientUnitUpgrade = 1;

    UnitController& upgraded = Place(kind, us, 6);
    EXPECT_EQ(upgraded.health, 20);
    EXPECT_EQ(Place(kind, them, 6).health, 10);
    EXPECT_EQ(data.GetStatValue(Health), 10) << "the design record is never raised";

    // The mana is emptied first, so that the result is the gain alone: 1 from the effect and 2
    // from the upgraded stat.
    Player(us).stats->SetStatValue(0, PlayerStatType::Mana, -1, true);
    Play(upgraded, "ManaChange", R"("amount": 1)");
    EXPECT_EQ(Player(us).stats->GetStatValue(PlayerStatType::Mana), 3);
}

}  // namespace
}  // namespace gorath
