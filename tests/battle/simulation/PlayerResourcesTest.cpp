/*
 * Checks the numbers a player starts with and how chosen skills alter them. The first tests write
 * to player stats directly and look at clamping, notification, the end of the match and a
 * tutorial's overrides. The others replace the skill tree in the shared static data, record the
 * player's choices and read the totals from the skill manager or from a unit placed afterwards.
 * Skills and choices must therefore be in place before any unit whose values they should change.
 */
#include "support/game/SimulationTest.h"

#include "battle/match/session/GameSceneController.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "tutorial/CoreGameTutorialController.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

using enum PlayerStatType;

class PlayerResources : public SimulationTest {
protected:
    /// Replaces the tree by one row for each skill, with that skill as its second alternative.
    void Choose(const std::vector<std::string>& skills, std::vector<int> choices) {
        // This is the shared tree, not a copy, so both players see the new rows; only our player
        // gets choices.
        auto& rows = StaticDataManager::instance()->coreGameData()->skillPointGroups;
        rows.clear();
        for (const std::string& skill : skills) {
            rows.push_back(std::make_shared<SkillPointGroupData>());
            rows.back()->skillPoints[1] = Read<std::shared_ptr<SkillPointData>>(skill);
        }
        Player(us).settings.skillPoints = std::move(choices);
        // The returned value is not used; the call is made so that the manager takes up the new
        // rows and choices.
        Player(us).skillPointManager->GetActiveSkillPoints();
    }
};

TEST_F(PlayerResources, OnlyManaIsClampedAndNothingChangesAfterTheMatch) {
    PlayerStats& stats = *Player(us).stats;
    std::vector<int> changes;
    // Done before the handler is connected, so that it does not appear among the recorded changes.
    stats.SetStatValue(Player(us).settings.maxMana - 1, Mana, -1, false);
    stats.OnStatChanged.Connect(
        [&](PlayerController&, PlayerStatType, int change) { changes.push_back(change); });

    stats.SetStatValue(99, Mana, -1, false);
    stats.SetStatValue(99, Mana, -1, false);
    stats.SetStatValue(-5, Health, 0, true);
    GameSceneController::instance()->isGameEnded = true;
    stats.SetStatValue(1, Health, 0, true);
    // Mana goes from one below its maximum to the maximum, a change of 1, and the repeat is still
    // reported, as 0. Health is not clamped and goes all the way to -5. The write after the end of
    // the match leaves no entry.
    EXPECT_EQ(changes, (std::vector{1, 0, -5 - villageHealth}));
    EXPECT_TRUE(stats.GetStat(Mana)->IsMax());
}

TEST_F(PlayerResources, ATutorialOverridesTheStartAndCanProtectTheVillages) {
    TutorialMatchData match;
    match.rules.playerHP = 7;
    // A start value of -1 leaves the usual starting mana in force, while the 7 for health does
    // override.
    match.rules.playerStartMana = -1;
    CoreGameTutorialController& tutorial = *CoreGameTutorialController::instance();
    tutorial.data = &match;
    tutorial.isVillageDamageEnabled = false;

    // Built only now, since the starting values are settled when the stats are constructed.
    PlayerStats stats(Player(us), Player(us).settings);
    EXPECT_EQ(stats.GetStatValue(Mana), tuning().startingMana);
    stats.SetStatValue(1, Health, 0, true);
    EXPECT_EQ(stats.GetStatValue(Health), 7);
    // The match data is local to this test while the controller is shared, so the pointer must not
    // outlive it.
    tutorial.data = nullptr;
}

TEST_F(PlayerResources, ChosenSkillsOfOneKindAndSubjectAddUp) {
    const std::string cheaper =
        R"({"$type": "SPSpellCostData", "spell": {"orbID": 4}, "costModifier": -1})";
    // Of the four equal spell skills two count, giving -2: choice 1 picks the second alternative,
    // -1 picks none, and 2 points at an alternative these rows leave empty. The list is longer
    // than the tree, and its last two entries have no row to act on.
    Choose(
        {cheaper, cheaper, cheaper, cheaper,
         R"({"$type": "SPUnitCostData", "unit": {"orbID": 4}, "costModifier": -5})",
         R"({"$type": "SPSpellStatAmountData", "spell": {"orbID": 4}, "amountModifier": 0.5})",
         R"({"$type": "SPSpellStatDurationData", "spell": {"orbID": 4}, "durationModifier": 1.5})",
         R"({"$type": "SPSpellTargetCountData", "spell": {"orbID": 4}, "targetAmountModifier": 3})"},
        {1, -1, 2, 1, 1, 1, 1, 1, 1, 0});
    const SkillPointManager& skills = *Player(us).skillPointManager;
    EXPECT_EQ(skills.GetOrbCost(OrbType::Spell, 4), -2);
    EXPECT_EQ(skills.GetOrbCost(OrbType::Spell, 5), 0);
    // Unit 4 and spell 4 share a number but keep separate totals.
    EXPECT_EQ(skills.GetOrbCost(OrbType::Unit, 4), -5);
    EXPECT_EQ(skills.GetSpellStatChangeAmount(4), 0.5f);
    EXPECT_EQ(skills.GetSpellStatChangeDuration(4), 1.5f);
    EXPECT_EQ(skills.GetSpellTargetCount(4), 3);
}

TEST_F(PlayerResources, SkillsReachTheirOwnersUnits) {
    const int kind = Kind({.health = 10, .villageDamage = 2});
    InterfaceStaticData::GetUnitData(kind)->ancient = true;
    Choose({R"({"$type": "SPUnitHPData", "hpModifier": 2, "unit": {"orbID": )" +
                std::to_string(kind) + "}}",
            R"({"$type": "SPDefaultModifierData", "type": "AncientOrbHP", "modifier": 3.9})",
            R"({"$type": "SPDefaultModifierData", "type": "UnitVillageDamage", "modifier": 1})"},
           {1, 1, 1});
    const UnitController& ours = Place(kind, us);
    // The bonuses are 2 and 3.9, and only whole points count: 10 + 2 + 3 = 15. The enemy's unit of
    // the same kind keeps its 10.
    EXPECT_EQ(ours.health, 15);
    EXPECT_EQ(ours.GetVillageDamage(), 3);
    EXPECT_EQ(Place(kind, them).health, 10);
}

}  // namespace
}  // namespace gorath
