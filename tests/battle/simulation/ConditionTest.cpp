/*
 * Checks how conditions on a unit, on another unit's aura or on the lane combine into the stat a
 * unit finally has, and how freezes, shields and intangibility behave. Most tests add stat changes
 * through one helper and compare the result with the base value of the kind. The order in which
 * changes are added is part of what is tested, since a later change may replace an earlier one.
 * Other tests step past the end of a duration and look at what is left.
 */
#include "support/game/SimulationTest.h"

#include <cmath>

#include "battle/match/spells/effects/SpellEffectMove.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/conditions/DestructibleSpellShieldCondition.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/conditions/DestructibleTangiblenessCondition.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {
namespace {

using enum StatBlendMode;
constexpr auto damage = DestructibleStatType::Damage;

class Conditions : public SimulationTest {
protected:
    // The caster is our player throughout, so friendly and enemy targets are meant from our side.
    // A default duration of 100 outlasts the steps taken here, and an empty reach keeps the change
    // to its carrier.
    void Change(ConditionController& carrier, StatModifier modifier, float amount,
                double duration = 100, ConditionReach reach = {}) {
        carrier.AddCondition(std::make_shared<DestructibleStatCondition>(
            spell, modifier, amount, duration, reach, nullptr, &Player(us)));
    }

    // Source of the changes above. A test that wants a change aimed at one side sets playerTarget
    // here before adding it.
    UnitSpellData spell;
};

TEST_F(Conditions, StatChangesStackReplaceAndFold) {
    struct Entry {
        StatBlendMode blend;
        float amount;
        bool disable = false;
    };
    // Base damage is 1. Sums stack: 1 + 2 + 3 = 6. A factor after a sum applies to it: (1 + 2) *
    // 1.5 = 4.5. A second factor replaces the first: 1 * 3 = 3. A sum after a factor drops the
    // factor: 1 + 2 = 3. A disabled stat stays 0 whatever follows.
    const std::pair<std::vector<Entry>, float> cases[] = {
        {{{Add, 2}, {Add, 3}}, 6},
        {{{Add, 2}, {Multiply, 1.5f}}, 4.5f},
        {{{Multiply, 2}, {Multiply, 3}}, 3},
        {{{Multiply, 5}, {Add, 2}}, 3},
        {{{Add, 2, true}, {Multiply, 3}}, 0},
    };
    const int kind = Kind({.damage = 1});
    for (const auto& [entries, expected] : cases) {
        UnitController& unit = Place(kind, us, 6);
        for (const Entry& entry : entries) {
            Change(unit.conditions(), {damage, entry.blend, entry.disable}, entry.amount);
        }
        EXPECT_FLOAT_EQ(unit.GetStat(damage), expected);
        // The second argument asks for the base value, which the changes must leave alone.
        EXPECT_EQ(unit.stats().GetStatValue(damage, true), 1);
        EXPECT_EQ(unit.GetStat(DestructibleStatType::AttackSpeed), 1);
    }
}

// The cached change of 2 is set aside while the 5 lasts its 1 second, returns by 1.1 seconds, and
// is then no longer in the cache.
TEST_F(Conditions, ACachedChangeComesBackWhenItsReplacementRunsOut) {
    UnitController& unit = Place(Kind({.damage = 1}), us, 6);
    Change(unit.conditions(), {.statType = damage, .cacheCondition = true}, 2,
           DestructibleCondition::forever);
    Change(unit.conditions(), {damage}, 5, 1);
    StepSeconds(0.9);
    EXPECT_EQ(unit.GetStat(damage), 5);
    StepSeconds(0.2);
    EXPECT_EQ(unit.GetStat(damage), 2);
    EXPECT_TRUE(unit.conditions().GetAllCachedConditions().empty());
}

TEST_F(Conditions, TheOldestAuraDecidesAndGoesWithItsCarrier) {
    const int kind = Kind({.damage = 2});
    UnitController& first = Place(kind, us, 4);
    UnitController& second = Place(kind, us, 6);
    UnitController& covered = Place(kind, us, 8);
    // The second unit gets its aura before the first does, yet the first unit's aura decides for
    // the covered one. Age goes by the carriers here, not by when the auras were added.
    Change(second.conditions(), {damage}, 3, 100, {PlayerTargetType::Friendly});
    Change(first.conditions(), {damage}, 1.5f, 100,
           {PlayerTargetType::Friendly, LaneTargetType::Targeted, true});
    Change(covered.conditions(), {damage}, 10);

    // Base 2 times the first carrier's 1.5 is 3; neither the other aura's 3 nor the unit's own 10
    // takes part.
    EXPECT_EQ(covered.GetStat(damage), 3) << "its own change is shut out";
    // The last flag of its reach excludes the carrier itself, so it falls under the second unit's
    // aura: 2 * 3 = 6.
    EXPECT_EQ(first.GetStat(damage), 6) << "it ignores its own aura";
    EXPECT_EQ(Place(kind, us, 8, 0).GetStat(damage), 2);
    EXPECT_EQ(Place(kind, them, 8).GetStat(damage), 2);

    // What each carrier offers, asked of the carrier itself.
    UnitController& enemy = Place(kind, them, 8);
    // An aura's amount is its factor less one, so 3 is offered as 2 and 1.5 as 0.5.
    const struct {
        const UnitController& carrier;
        const UnitController& target;
        DestructibleStatType stat;
        float amount;  // NaN: no aura reaches
    } offers[] = {
        {second, covered, damage, 2},    {second, second, damage, 2},
        {first, covered, damage, 0.5f},  {first, first, damage, NAN},
        {second, enemy, damage, NAN},    {second, covered, DestructibleStatType::AttackSpeed, NAN},
        {covered, covered, damage, NAN},
    };
    for (const auto& [carrier, target, stat, amount] : offers) {
        // NaN compares unequal even to itself, so it has to be recognised with isnan.
        const bool reaches = !std::isnan(amount);
        EXPECT_EQ(carrier.conditions().HasStatAura(target, stat), reaches);
        EXPECT_FLOAT_EQ(carrier.conditions().GetAuraAmount(target, stat), reaches ? amount : 0);
    }

    // A change marked for the cache multiplies with the aura: 2 * 1.5 * 10 = 30. Without the first
    // carrier the second aura takes over, 2 * 3 * 10 = 60, and with that cleared too 2 * 10 = 20
    // remains.
    Change(covered.conditions(), {.statType = damage, .cacheCondition = true}, 10);
    EXPECT_EQ(covered.GetStat(damage), 30) << "unless it is marked for the cache";
    Remove(first);
    EXPECT_EQ(covered.GetStat(damage), 60);
    second.conditions().ClearTimedCondtions();
    EXPECT_EQ(covered.GetStat(damage), 20);
}

TEST_F(Conditions, ALaneSpellReplacesTheOwnChangesOfThoseItIsAimedAt) {
    const int kind = Kind({.damage = 2});
    UnitController& friendly = Place(kind, us, 5);
    UnitController& enemy = Place(kind, them, 5);
    Change(enemy.conditions(), {damage}, 10);
    spell.playerTarget = PlayerTargetType::Enemy;
    // The lane's 0.5 works on the base of 2 and gives 1; the enemy's own factor of 10 is shut out
    // until the lane change ends. An underground unit is out of the lane change's reach and has
    // its 20 meanwhile.
    Change(*enemy.lane()->conditionController, {damage}, 0.5f, 1);

    EXPECT_EQ(friendly.GetStat(damage), 2);
    EXPECT_EQ(enemy.GetStat(damage), 1);
    enemy.behaviourController->isUnderground = true;
    EXPECT_EQ(enemy.GetStat(damage), 20);
    enemy.behaviourController->isUnderground = false;
    StepSeconds(1.1);
    EXPECT_EQ(enemy.GetStat(damage), 20);

    // A lane change that leaves the base value as it is counts as none.
    Change(*enemy.lane()->conditionController, {damage}, 1, 1);
    EXPECT_EQ(enemy.GetStat(damage), 20);
}

TEST_F(Conditions, RootsAndStunsCountAsFreezesButAreKindsOfTheirOwn) {
    UnitController& unit = Place(Dummy(), us, 6);
    DestructibleConditionController& conditions = unit.conditions();
    conditions.AddCondition(std::make_shared<DestructibleStunCondition>(spell, 0, 5));
    Freeze(unit, 5);
    Freeze(unit, 5);
    // Three conditions were added but only two are left: the second freeze took the place of the
    // first, while the stun is kept beside it and is found as a freeze too.
    EXPECT_EQ(conditions.GetConditions<DestructibleFreezeCondition>().size(), 2U);

    // Removes only the plain freeze. The stun stays, so the unit is still frozen.
    conditions.RemoveConditions<DestructibleFreezeCondition>();
    EXPECT_TRUE(unit.isFrozen());
    EXPECT_EQ(conditions.GetCondition(ConditionKind::Freeze), nullptr);
}

// The shield names enemies, so it stops their spell and lets a friendly one through. Once the
// spell has a moving effect, the friendly one is stopped as well.
TEST_F(Conditions, AShieldBlocksThePlayersItNamesAndEverySpellThatMoves) {
    const DestructibleSpellShieldCondition shield(spell, 1, 0, PlayerTargetType::Enemy);
    EXPECT_TRUE(shield.CanBeActivated(Player(them), spell, Player(us)));
    EXPECT_FALSE(shield.CanBeActivated(Player(us), spell, Player(us)));
    spell.effects.push_back(std::make_shared<SpellEffectMove>());
    EXPECT_TRUE(shield.CanBeActivated(Player(us), spell, Player(us)));
}

TEST_F(Conditions, AUnitRecoversItsTangiblenessFromOverlappingConditions) {
    UnitController& unit = Place(Dummy(), us, 6);
    const AbilityEffect source;
    // The two conditions last 1 second each and start at 0 and 0.6. At 1.2 the first has ended,
    // but the second must still hold; it ends at 1.6, and at 1.8 the unit is solid again.
    for (int i = 0; i < 2; ++i) {
        unit.conditions().AddCondition(std::make_shared<DestructibleTangiblenessCondition>(
            source, 0, 1, nullptr, unit, UnitIntangiblenessType::CanBePassed));
        StepSeconds(0.6);
        EXPECT_EQ(unit.behaviourController->intangibleness, UnitIntangiblenessType::CanBePassed);
    }
    StepSeconds(0.6);
    EXPECT_EQ(unit.behaviourController->intangibleness, UnitIntangiblenessType::Solid);
}

}  // namespace
}  // namespace gorath
