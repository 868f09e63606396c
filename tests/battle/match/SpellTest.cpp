/*
 * Casts spells into a running match, steps simulated time and reads what became of units, lanes,
 * towers, villages and statistics. Define rewrites one shared spell record with the effects and
 * propagation a test wants, Cast sends it out for a player, and Strike does the casting and steps
 * just past the impact. As Define hands back the same record each time, a spell must have landed
 * before the next one is defined. Units from AddTarget belong to the remote player, so the local
 * player's spells count them as enemies. Village totals below are reckoned from a starting health
 * of 50.
 */
#include <memory>

#include "battle/match/CoreGameTools.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/results/PlayerResult.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/spells/SpellManager.h"
#include "battle/match/spells/effects/SpellEffectFreeze.h"
#include "battle/match/spells/effects/SpellEffectLaneLaser.h"
#include "battle/match/spells/effects/SpellEffectMove.h"
#include "battle/match/spells/effects/SpellEffectRoots.h"
#include "battle/match/spells/effects/SpellEffectSpellShield.h"
#include "battle/match/spells/effects/SpellEffectStatChange.h"
#include "battle/match/spells/effects/SpellEffectStun.h"
#include "battle/match/spells/effects/SpellEffectTransform.h"
#include "battle/match/spells/effects/SpellEffectVillageDamage.h"
#include "battle/match/spells/objects/BoulderController.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/conditions/ImmuneToBoulderCondition.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/UnitSpellData.h"
#include "support/ExpectedErrors.h"
#include "support/game/BattleTest.h"

namespace gorath {
namespace {

using Effects = std::vector<std::shared_ptr<SpellEffect>>;
using enum DestructibleStatType;

// Sets the duration and leaves the effect's other fields at their defaults, so a caller fills in
// the rest.
template <class Effect>
std::shared_ptr<Effect> Lasting(float duration) {
    const auto effect = std::make_shared<Effect>();
    effect->duration = duration;
    return effect;
}

// The duration of 60 outlasts these tests, so a change does not run out before it is read. What
// the amount means depends on the stat: -3 on Health takes 10 to 7, while 2 on AttackSpeed doubles
// it.
std::shared_ptr<SpellEffect> Change(DestructibleStatType stat, float amount) {
    const auto effect = Lasting<SpellEffectStatChange>(60);
    effect->stat = stat;
    effect->amount.amount = amount;
    return effect;
}

std::shared_ptr<SpellEffect> VillageHit(int damage) {
    const auto effect = std::make_shared<SpellEffectVillageDamage>();
    effect->villageDamage = damage;
    return effect;
}

class SpellTest : public BattleTest {
protected:
    void SetUp() override {
        // Set before the battle starts. The timings in this fixture rest on it: nothing has landed
        // 0.4 s after a cast, and the hit is in by 0.6 s.
        tuning().minimumSpellCastTime = 0.5f;
        StartBattle();
    }

    /// Turns a shipped spell into a plain one against enemies, so that tuning cannot break a test.
    static UnitSpellData& Define(Effects effects, SpellPropagation propagation = {}) {
        // This is the game's own record, not a copy, so a reference from an earlier call shows the
        // newest definition. The cast to a reference throws if the record is of another spell
        // type.
        auto& spell = dynamic_cast<UnitSpellData&>(SpellNamed("Fireball"));
        spell.playerTarget = PlayerTargetType::Enemy;
        spell.effects = std::move(effects);
        spell.propagation = propagation;
        return spell;
    }

    /// An enemy of ten health that stays where it is put.
    UnitController& AddTarget(int laneID, float laneT = 5) {
        UnitController& unit = AddUnit(remoteID, "Grunt", laneID, laneT);
        // Without this the unit would walk on during the cast, and its laneT at the impact would
        // depend on its speed.
        unit.behaviourController->SetMovementDisabled(true);
        unit.health = 10;
        return unit;
    }

    void Strike(const SpellData& spell, int laneID) {
        Cast(localID, spell, laneID);
        // The cast time of 0.5 s plus a margin of 0.1 s, so instant effects have been applied on
        // return. Spells that need longer must be stepped further by the test.
        StepSeconds(0.6);
    }

    static bool Has(const UnitController& unit, ConditionKind kind) {
        return unit.conditions().GetCondition(kind) != nullptr;
    }
    // Holds before a cast as well as after one, so waiting on it means something only once the
    // cast has put its object in the list.
    static bool AreObjectsGone() { return SpellManager::instance()->spellObjectList.empty(); }
};

TEST_F(SpellTest, AnInstantSpellStrikesExposedEnemiesOfItsLaneAtTheImpactTime) {
    const UnitController& exposed = AddTarget(0);
    // At 0.5 the unit is still too near the start of the lane to count as exposed, so the same
    // cast passes it by.
    const UnitController& entering = AddTarget(0, 0.5f);
    const UnitController& elsewhere = AddTarget(1);
    Cast(localID, Define({Change(Health, -3)}), 0);
    // Short of the 0.5 s impact, so the health must be untouched. The further 0.2 s makes 0.6 s
    // and brings the hit: 10 - 3 = 7.
    StepSeconds(0.4);
    EXPECT_EQ(exposed.health, 10);
    StepSeconds(0.2);
    EXPECT_EQ(exposed.health, 7);
    EXPECT_EQ(entering.health, 10);
    EXPECT_EQ(elsewhere.health, 10);
}

TEST_F(SpellTest, ATargetThatDiesBeforeTheImpactDoesNotPassItToItsSuccessor) {
    // Kept as a pointer because its address is compared below, after the unit itself has been
    // removed.
    const UnitController* target = &AddTarget(0);
    Cast(localID, Define({Change(Health, -3)}), 0);
    UnitNetworkController::instance()->RemoveUnit(target->networkID(), true);
    // Removed units are reused, so this adds units until one comes back in the very object that
    // the spell was aimed at. Those in other objects are removed again. The successor is in lane
    // 1, so a change in its health could come only from the old aim.
    for (UnitController* next = &AddTarget(1); next != target; next = &AddTarget(1)) {
        UnitNetworkController::instance()->RemoveUnit(next->networkID(), true);
    }
    StepSeconds(0.6);
    // The pointer now names the successor, which AddTarget gave ten health. A spell that held on
    // to the object alone would leave it at 7.
    EXPECT_EQ(target->health, 10);
}

TEST_F(SpellTest, RandomHitsGoOnUntilTheLaneIsEmpty) {
    int aborts = 0;
    SpellManager::instance()->spellAborted.Connect([&](int, int) { ++aborts; });
    const UnitController& target = AddTarget(0);
    // Three hits of -1 with one unit in the lane all fall on that unit: 10 - 3 = 7, and the spell
    // ends without an abort.
    const UnitSpellData& spell =
        Define({Change(Health, -1)}, {SpellPropagationType::RandomHit, 3, 0.5f});
    Cast(localID, spell, 0);
    StepSeconds(2);
    EXPECT_EQ(target.health, 7);
    EXPECT_EQ(aborts, 0);

    Cast(localID, spell, 0);
    Step();
    // One step after the cast, so the unit goes before the first hit can land. The spell then
    // finds nobody and reports a single abort, not one for each hit left.
    UnitNetworkController::instance()->RemoveUnit(target.networkID(), true);
    StepSeconds(2);
    EXPECT_EQ(aborts, 1);
}

TEST_F(SpellTest, TheFirstRandomHitIsDrawnBeforeTheInitialDelay) {
    const UnitController& gone = AddTarget(0);
    UnitSpellData& spell = Define({Change(Health, -1)}, {SpellPropagationType::RandomHit, 1});
    // The delay opens a gap between the draw and the hit, in which the drawn unit can be swapped
    // for another.
    spell.initialDelay = 1;
    Cast(localID, spell, 0);
    Step();
    UnitNetworkController::instance()->RemoveUnit(gone.networkID(), true);
    // The lane's only unit when the delay ends. A draw made that late would have to pick it and
    // leave 9, so 10 shows that the draw came first. It may live in the object that held the
    // removed unit, so the old reference must not be read from here on.
    const UnitController& newcomer = AddTarget(0);
    StepSeconds(2);
    EXPECT_EQ(newcomer.health, 10);
}

TEST_F(SpellTest, AShieldLiftsFrostAndRootsButNoStunAndBlocksWhatFollows) {
    const UnitController& target = AddTarget(0);
    const auto shield = std::make_shared<SpellEffectSpellShield>();
    shield->immuneTo = PlayerTargetType::Enemy;
    // Nine seconds outlast both strikes, about 1.2 s together, so a condition that is gone
    // afterwards was lifted and did not expire.
    Strike(Define({Lasting<SpellEffectFreeze>(9), Lasting<SpellEffectRoots>(9),
                   Lasting<SpellEffectStun>(9)}),
           0);
    EXPECT_TRUE(Has(target, ConditionKind::Freeze) && Has(target, ConditionKind::Root));

    // The order of the effects matters: the shield is applied first and already guards against the
    // caster, an enemy of the unit, when the -3 of the same spell arrives.
    Strike(Define({shield, Change(Health, -3)}), 0);
    EXPECT_FALSE(Has(target, ConditionKind::Freeze) || Has(target, ConditionKind::Root));
    EXPECT_TRUE(Has(target, ConditionKind::Stun));
    EXPECT_EQ(target.health, 10);
}

TEST_F(SpellTest, AShieldSpellKeepsWhatTheUnitsOwnShieldGuardsAgainst) {
    UnitController& bot = AddUnit(remoteID, "Shieldbot", 0, 5);
    const auto shield = std::make_shared<SpellEffectSpellShield>();
    shield->immuneTo = PlayerTargetType::All;
    UnitSpellData& spell = Define({shield});
    // The bot belongs to the remote player, so that player casts, and the spell must aim at
    // friends to reach it.
    spell.playerTarget = PlayerTargetType::Friendly;
    Cast(remoteID, spell, 0);
    StepSeconds(0.6);

    // The bot can carry its own shield next to the new one, so the spell's is picked out by the
    // address of its record.
    const auto fromSpell = [&](const DestructibleSpellShieldCondition* condition) {
        return condition->spellData == &spell;
    };
    const auto shields = bot.conditions().GetConditions<DestructibleSpellShieldCondition>();
    const auto given = std::ranges::find_if(shields, fromSpell);
    ASSERT_NE(given, shields.end());
    // The effect asked for All, yet the condition holds Enemy with a Friendly aura. The effect's
    // own setting is thus not what ends up on such a unit.
    EXPECT_EQ((*given)->immuneTarget, PlayerTargetType::Enemy);
    EXPECT_EQ((*given)->aura, PlayerTargetType::Friendly);
}

TEST_F(SpellTest, AttackSpeedDoesNotStackOnAnotherSpell) {
    const UnitController& target = AddTarget(0);
    const float plain = target.GetStat(AttackSpeed);
    // Both changes reach the unit in one strike, but the first alone counts: the speed is doubled,
    // not tripled by the second or multiplied by 6 through both.
    Strike(Define({Change(AttackSpeed, 2), Change(AttackSpeed, 3)}), 0);
    EXPECT_FLOAT_EQ(target.GetStat(AttackSpeed), plain * 2);
}

TEST_F(SpellTest, AttackSpeedBuildsOnALastingBonusOfTheUnit) {
    UnitController& target = AddTarget(0);
    // The lasting bonus is on Damage, not on AttackSpeed, and is flagged for caching. The later
    // change of 3 still builds on its amount: 2 * 3 = 6.
    CoreGameTools::StatChange(
        SpellNamed("Fireball"), target,
        {.statType = Damage, .amount = 2, .duration = 60, .cacheCondition = true});
    Strike(Define({Change(AttackSpeed, 3)}), 0);
    // Reads the condition's own amount and not the unit's resulting stat, which would also contain
    // its base speed.
    const auto* faster = target.conditions().GetStatCondition(AttackSpeed);
    ASSERT_NE(faster, nullptr);
    EXPECT_FLOAT_EQ(faster->amount, 6);
}

TEST_F(SpellTest, TheStrongestIsTransformedAndStepsBackIfItGrows) {
    // The widths are set before any unit is added. The archer being twice as wide as the grunt is
    // what forces the step back.
    UnitKind("Grunt").colliderWidth = 1;
    UnitKind("Archer").colliderWidth = 2;
    AddTarget(0, 4);
    // One point of health more makes this the strongest of the two, so the transform must pick the
    // unit at 8 and leave the one at 4.
    AddTarget(0, 8).health = 11;
    const auto transform = std::make_shared<SpellEffectTransform>();
    transform->unit.orbID = UnitKind("Archer").ID;
    UnitSpellData& spell = Define({transform});
    spell.filter = SpellTargetFilterType::Strongest;
    Cast(localID, spell, 0);

    const UnitList& units = UnitManager::instance()->allActiveUnits;
    // The replacement joins at the back of the list. Stopping at the step in which it appears
    // reads laneT close to what the transform set, where a fixed wait could let the unit move on.
    ASSERT_TRUE(StepUntil([&] { return units.back()->unitID() == transform->unit.orbID; }));
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1]->playerID(), remoteID);
    // The archer stays with the target's owner, not the caster, and stands 0.55 behind the 8 at
    // which the grunt stood.
    EXPECT_FLOAT_EQ(units[1]->laneT, 7.45f);
}

TEST_F(SpellTest, AMoveSendsTheUnitToTheStartOfAnotherLane) {
    const UnitController& target = AddTarget(1);
    const auto move = std::make_shared<SpellEffectMove>();
    move->lane = LaneTargetType::Others;
    move->toStart = true;
    Strike(Define({move}), 1);
    // Which of the other lanes is chosen is left open, so the test rules out just the old one. The
    // unit stood at 5, so a laneT below 3 shows that it was sent back and did not keep its place.
    EXPECT_NE(target.laneID(), 1);
    EXPECT_LT(target.laneT, 3);
}

TEST_F(SpellTest, AMoveFromALaneWithoutItsTowerStillMovesTheUnit) {
    const UnitController& target = AddTarget(1);
    CannonController& tower = *CannonManager::instance()->GetCannon(1);
    const Ref<LaneController> lane = tower.laneController;
    // With its lane unset, the tower can no longer be found by lane ID. The lookup during the move
    // then logs the error announced below, and the move must carry on without a tower.
    tower.laneController = nullptr;
    ExpectError("Cannot get cannon for lane id: 1");
    const auto move = std::make_shared<SpellEffectMove>();
    move->lane = LaneTargetType::Others;
    Strike(Define({move}), 1);
    // Put back before the checks, so the battle's tower has its lane again whatever they find.
    tower.laneController = lane;
    EXPECT_NE(target.laneID(), 1);
}

TEST_F(SpellTest, AFortifiedUnitKeepsACannonFromBeingTaken) {
    // The unit is an enemy of the caster and stands in lane 0. Lane 1 gets the same spell without
    // such a unit, which shows that the spell does take a tower when nothing prevents it.
    AddTarget(0).behaviourController->SetIsFortified(true);
    Strike(SpellNamed("CaptureTower"), 0);
    Strike(SpellNamed("CaptureTower"), 1);
    StepSeconds(2);
    // -1 is neither player's ID: the tower still has no owner.
    EXPECT_EQ(CannonManager::instance()->GetCannon(0)->playerID(), -1);
    EXPECT_EQ(CannonManager::instance()->GetCannon(1)->playerID(), localID);
}

TEST_F(SpellTest, ATowerMeantForAMissingOpponentStaysAsItIs) {
    auto& spell = dynamic_cast<CannonSpellData&>(SpellNamed("CaptureTower"));
    spell.setOwner = PlayerTargetType::Enemy;
    std::vector<Ref<PlayerController>>& players = PlayerManager::instance()->playerList;
    // Kept so that the same player can go back into the list. With one player left, the search for
    // the caster's opponent fails and logs the error.
    const Ref<PlayerController> absent = players.back();
    players.pop_back();
    ExpectError("Get Other Player only supports 2 players");
    // Called directly and not through a cast, so no step of the match runs while the list is
    // short.
    spell.AffectCannonServer(local(), *CannonManager::instance()->GetCannon(0));
    players.push_back(absent);
    StepSeconds(1);
    EXPECT_EQ(CannonManager::instance()->GetCannon(0)->playerID(), -1);
}

TEST_F(SpellTest, ABoulderCrushesWhatIsNotImmuneAndHitsTheVillage) {
    const UnitController& crushed = AddTarget(0, 8);
    const UnitController& immune = AddTarget(0, 5);
    const UnitController& beside = AddTarget(1);
    const UnitSpellData& spell = Define({Change(Health, -3), VillageHit(2), VillageHit(1)},
                                        {.type = SpellPropagationType::RollOut, .speed = 10});
    // Immunity is given for this one spell and lasts beyond the roll. The boulder reaches both
    // units of the lane, so the difference between 7 and 10 comes from this condition.
    immune.conditions().AddCondition(std::make_shared<ImmuneToBoulderCondition>(spell, 0, 60));
    Cast(localID, spell, 0);
    ASSERT_TRUE(StepUntil(AreObjectsGone));
    EXPECT_EQ(crushed.health, 7);
    EXPECT_EQ(immune.health, 10);
    EXPECT_EQ(beside.health, 10);
    // Both village hits of the spell count: 50 - 2 - 1 = 47.
    EXPECT_EQ(Stat(remote(), PlayerStatType::Health), 47);
}

TEST_F(SpellTest, ABoulderRollsAtHalfSpeedOnASlowedLane) {
    const UnitSpellData& spell =
        Define({VillageHit(1)}, {.type = SpellPropagationType::RollOut, .speed = 10});
    const auto roll = [&](int laneID) {
        const double start = TimeManager::networkTime();
        Cast(localID, spell, laneID);
        // An EXPECT because the lambda returns a value; an ASSERT contains a bare return and would
        // not compile here.
        EXPECT_TRUE(StepUntil(AreObjectsGone));
        return TimeManager::networkTime() - start;
    };
    LaneController& slowed = *LaneManager::instance()->GetLane(1);
    // The boulder is gone after nine tenths of the lane at speed 10. The minimum cast time has no
    // part in the sum, so the roll starts with the cast.
    const double expected = 0.9 * slowed.maxDistance() / 10;
    EXPECT_NEAR(roll(1), expected, 0.05);

    // Half the speed takes twice the time over the same distance. The change lasts 60, longer than
    // the second roll.
    CoreGameTools::LaneStatChange(
        spell, local(), slowed,
        {.statType = MovementSpeed, .amount = 0.5f, .duration = 60, .enableVisualEffect = false});
    EXPECT_NEAR(roll(1), 2 * expected, 0.05);
    // One point for each of the two rolls: 50 - 1 - 1 = 48. The slowed boulder still does its full
    // damage.
    EXPECT_EQ(Stat(remote(), PlayerStatType::Health), 48);
}

TEST_F(SpellTest, TheCastersResultSumsTheSizeOfEachStatChange) {
    AddTarget(0);
    const UnitSpellData& spell = Define({Change(Damage, -30), Change(Damage, 20)});
    Strike(spell, 0);
    // Sizes are summed without their signs: 30 + 20 = 50, where a plain sum would give -10. The
    // entry is kept under the spell's ID for the caster alone.
    EXPECT_EQ(local().playerResult->spellStatChanges.at(spell.ID), 50);
    EXPECT_TRUE(remote().playerResult->spellStatChanges.empty());
}

TEST_F(SpellTest, BouldersThatMeetBothBurst) {
    const UnitSpellData& spell =
        Define({VillageHit(2)}, {.type = SpellPropagationType::RollOut, .speed = 10});
    // Both are cast without a step between them into the same lane, so they roll towards each
    // other and must meet.
    Cast(localID, spell, 0);
    Cast(remoteID, spell, 0);
    ASSERT_TRUE(StepUntil(AreObjectsGone));
    // Two untouched villages make 50 + 50. One boulder getting through would leave 98, both 96,
    // whichever side it came from.
    EXPECT_EQ(Stat(local(), PlayerStatType::Health) + Stat(remote(), PlayerStatType::Health), 100);
}

TEST_F(SpellTest, TheLaserSweepsEveryLaneOutAndBack) {
    const UnitController& target = AddTarget(2);
    std::vector<int> hitLanes;
    InGameEvents::OnHealthChange().Connect(
        [&](bool, int, int laneID) { hitLanes.push_back(laneID); });
    const auto sweep = std::make_shared<SpellEffectLaneLaser>();
    sweep->travelLaneDuration = 0.5f;
    sweep->maxRepeatsPrLane = 2;
    Cast(localID,
         Define({sweep, Change(Health, -1), VillageHit(1)}, {SpellPropagationType::LaneCondition}),
         2);
    ASSERT_TRUE(StepUntil(AreObjectsGone));
    // The order of the events counts too. Lane 2 is listed once although its unit loses two
    // points, 10 - 2 = 8, so the list does not record hits on units.
    EXPECT_EQ(hitLanes, (std::vector{0, 1, 1, 2}));
    EXPECT_EQ(target.health, 8);
}

TEST_F(SpellTest, GameOverClearsSpellObjectsWhetherUsedOrNot) {
    Cast(localID, SpellNamed("Boulder"), 0);
    Step();
    session().Surrender();
    EXPECT_TRUE(AreObjectsGone());
    // Boulders returned to the pool can still be found in the scene, so it is their flag that
    // tells a returned one from one in play.
    for (const Ref<BoulderController>& boulder : FindComponents<BoulderController>()) {
        EXPECT_TRUE(boulder->isInPool);
        boulder->gameObject()->SetActive(false);
    }
}

}  // namespace

}  // namespace gorath
