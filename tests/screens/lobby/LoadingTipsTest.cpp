/*
 * Checks how ChooseTip picks the unit or spell shown while a match loads. Small builders make
 * design data with just an ID and a priority, and Choose runs one pick with a freshly seeded
 * generator, so a seed stands for one repeatable draw. The tests cover the one-time introduction
 * of an ancient after the tutorial, the weighted draw that follows it, and the fixed order used
 * during the tutorial.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/Random.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/units/AncientUnit.h"
#include "screens/lobby/LoadingTips.h"

namespace gorath {
namespace {

std::shared_ptr<UnitData> Unit(int id, TipPriority priority = TipPriority::Low) {
    auto unit = std::make_shared<UnitData>();
    unit->ID = id;
    unit->loadingPriority = priority;
    return unit;
}

std::shared_ptr<AncientUnit> Ancient(int id, TipPriority priority = TipPriority::High) {
    auto ancient = std::make_shared<AncientUnit>();
    ancient->unitData = Unit(id, priority);
    return ancient;
}

std::shared_ptr<SpellData> Spell(int id) {
    std::shared_ptr<SpellData> spell = std::make_shared<CannonSpellData>();
    spell->ID = id;
    return spell;
}

// The flag comes back through the reference and tells the caller that this tip was the
// introduction.
TipOrbData Choose(const TipChoiceInputs& inputs, std::uint64_t seed, bool& introduces) {
    RandomGenerator random(seed);
    return ChooseTip(inputs, random, introduces);
}

TEST(LoadingTips, AfterTheTutorialTheLastTutorialAncientIsIntroducedOnce) {
    TipChoiceInputs inputs;
    inputs.tutorialCompleted = true;
    inputs.ancients = {Ancient(23), Ancient(25)};
    inputs.heroUnits = {Unit(1)};
    inputs.lastTutorialAncientId = 25;
    bool introduces = false;
    const TipOrbData first = Choose(inputs, 1, introduces);
    ASSERT_TRUE(first.UnitData);
    EXPECT_EQ(first.UnitData->ID, 25);
    EXPECT_TRUE(introduces);

    // The flag is still true from the first pick, so the loop passes only if ChooseTip itself sets
    // it to false.
    inputs.ancientIntroduced = true;
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        Choose(inputs, seed, introduces);
        EXPECT_FALSE(introduces) << seed;
    }
}

// The ID 25 is not among the ancients and -1 names none. Neither falls back to the hero's unit or
// spell: the tip stays empty, yet it still counts as the introduction.
TEST(LoadingTips, AnAncientMissingFromTheDesignDataLeavesTheIntroductionEmpty) {
    TipChoiceInputs inputs;
    inputs.tutorialCompleted = true;
    inputs.ancients = {Ancient(23)};
    inputs.heroUnits = {Unit(1)};
    inputs.heroSpells = {Spell(7)};
    for (const int lastAncient : {25, -1}) {
        inputs.lastTutorialAncientId = lastAncient;
        for (std::uint64_t seed = 1; seed < 20; ++seed) {
            bool introduces = false;
            const TipOrbData tip = Choose(inputs, seed, introduces);
            EXPECT_FALSE(tip.UnitData) << lastAncient << " " << seed;
            EXPECT_FALSE(tip.SpellData) << lastAncient << " " << seed;
            EXPECT_TRUE(introduces) << lastAncient << " " << seed;
        }
    }
}

// Of 6000 draws about 3000 should be spells, and units 1, 2 and 23 should get about 1000 each,
// with 300 allowed either way. The seeds are fixed, so the counts repeat from run to run.
TEST(LoadingTips, PrioritiesWeighByTheirValueAndHalfTheTipsAreSpells) {
    TipChoiceInputs inputs;
    inputs.tutorialCompleted = inputs.ancientIntroduced = true;
    inputs.ancients = {Ancient(23, TipPriority::High)};
    inputs.heroUnits = {Unit(1, TipPriority::Low), Unit(2, TipPriority::Mid)};
    inputs.heroSpells = {Spell(7)};
    std::map<int, int> units;
    int spells = 0;
    constexpr int draws = 6000;
    for (std::uint64_t seed = 1; seed <= draws; ++seed) {
        bool introduces = false;
        const TipOrbData tip = Choose(inputs, seed, introduces);
        if (tip.SpellData) ++spells;
        if (tip.UnitData) ++units[tip.UnitData->ID];
    }
    EXPECT_NEAR(spells, draws / 2, draws / 20);
    // With all three present, each priority wins two of the six draws.
    for (const int id : {1, 2, 23}) EXPECT_NEAR(units[id], draws / 6, draws / 20) << id;
}

// The order is the unlocked ancient, then a new unit, then a new spell. Unit 9 is not one of the
// hero's, so spell 3 is taken instead; with nothing new the tip is spell 0; the unknown spell 8
// leaves the tip empty. In the table -1 stands for no unit or no spell.
TEST(LoadingTips, DuringTheTutorialTheMatchsOwnNewsComeFirst) {
    TipChoiceInputs inputs;
    const auto ancient = Ancient(26);
    inputs.ancients = {ancient};
    inputs.heroUnits = {Unit(1), Unit(4)};
    inputs.heroSpells = {Spell(0), Spell(3)};
    struct Case {
        bool unlocksAncient;
        std::vector<int> newUnits, newSpells;
        int unit, spell;
    };
    for (const Case& c : std::vector<Case>{{true, {4}, {3}, 26, -1},
                                           {false, {4}, {3}, 4, -1},
                                           {false, {9}, {3}, -1, 3},
                                           {false, {}, {}, -1, 0},
                                           {false, {}, {8}, -1, -1}}) {
        // A plain pointer, kept valid by the local ancient for the whole test.
        inputs.ancientOfThisMatch = ancient.get();
        inputs.unlocksAncient = c.unlocksAncient;
        inputs.newUnits = c.newUnits;
        inputs.newSpells = c.newSpells;
        bool introduces = false;
        const TipOrbData tip = Choose(inputs, 3, introduces);
        EXPECT_EQ(tip.UnitData ? tip.UnitData->ID : -1, c.unit);
        EXPECT_EQ(tip.SpellData ? tip.SpellData->ID : -1, c.spell);
        EXPECT_FALSE(introduces);
    }
}

}  // namespace
}  // namespace gorath
