/*
 * Checks the two steps that prepare a match without starting one. ChooseMatch decides between a
 * tutorial, scripted, guaranteed computer or online match and sets the difficulty;
 * BuildLocalSettings turns the player, the chosen ancient and the opponent's details into the
 * settings of the match. Both work on plain data built in the tests, so no game or service is
 * launched.
 */
#include <gtest/gtest.h>

#include "gamedata/GameData.h"
#include "gamedata/meta/GeneralMetaData.h"
#include "screens/lobby/MatchChoice.h"
#include "service/model/LocalPlayer.h"

namespace gorath {
namespace {

TEST(MatchChoice, TakesTheFirstRuleThatFits) {
    using enum MatchKind;
    // The scripted entry is the matches played less the three of the tutorial: 7 gives entry 4 and
    // 0.4, even with a streak of 9, while 8 gives 5, past the end, and goes online. Only 1 played
    // still takes entry 0. A streak of 2 gives 0.5 * 0.8 = 0.4, but 1 is too short, and 5 does
    // nothing without the test switched on.
    struct Case {
        bool tutorialCompleted;
        int played, entries, lostStreak;
        bool breaksStreaks;
        MatchKind kind;
        float difficulty;
    };
    // Three tutorial matches; entry i of the scripted list has difficulty i / 10; the player's own
    // is 0.5, and a streak of 2 losses earns an opponent at 0.8 of it.
    for (const Case& c : std::vector<Case>{{false, 0, 5, 0, false, Tutorial, 0.5f},
                                           {true, 3, 5, 0, false, PostTutorial, 0.0f},
                                           {true, 7, 5, 9, true, PostTutorial, 0.4f},
                                           {true, 8, 5, 0, false, Online, 0.5f},
                                           {true, 1, 5, 0, false, PostTutorial, 0.0f},
                                           {true, 1, 0, 0, false, Online, 0.5f},
                                           {true, 8, 5, 2, true, GuaranteedComputer, 0.4f},
                                           {true, 8, 5, 1, true, Online, 0.5f},
                                           {true, 8, 5, 5, false, Online, 0.5f}}) {
        LocalPlayer player;
        player.TutorialCompleted = c.tutorialCompleted;
        player.TotalMatchesPlayed = c.played;
        player.LostStreak = c.lostStreak;
        player.AIDifficulty = 0.5f;
        // Left out of the map otherwise, so the other rows cover a player without that entry.
        if (c.breaksStreaks) player.abTests["ab_break_losing_streak"] = true;
        GameData design;
        for (int i = 0; i < c.entries; ++i)
            design.PostMatches->matches.push_back({.sortOrder = i, .AiDifficulty = i / 10.0f});
        GeneralMetaData general;
        general.NumberOfmatchesUntilGuaranteedAI = 2;
        general.PercentageDifficultyGuaranteedAI = 0.8f;

        const MatchChoice choice = ChooseMatch(player, design, 3, general);
        EXPECT_EQ(choice.kind, c.kind) << c.played << " played, " << c.entries << " entries";
        EXPECT_FLOAT_EQ(choice.aiDifficulty, c.difficulty) << c.played << " played";
    }
}

TEST(MatchChoice, ClampsTheAncientUpgradeAndSendsNoneForAnEmptySelection) {
    LocalPlayer player;
    GameData design;
    // A default selection names no ancient, which is sent as -1 with upgrade 0.
    AncientUnitSelection none;
    EXPECT_EQ(BuildLocalSettings(player, player, design, none, {}).ancientUnit, -1);
    EXPECT_EQ(BuildLocalSettings(player, player, design, none, {}).ancientUnitUpgrade, 0);

    AncientUnitSelection ancient;
    ancient.unit->unitData->ID = 23;
    // Five levels cap the upgrade, so the requested 9 comes out as 5.
    ancient.unit->unitData->unitLevels.resize(5);
    ancient.UpgradeLevel = 9;
    player.ZoneId = 4;
    const PlayerGameSettings settings =
        BuildLocalSettings(player, player, design, ancient,
                           {.Name = "Rook", .Country = "NO", .MatchmakingRating = 1234});
    EXPECT_EQ(settings.ancientUnit, 23);
    EXPECT_EQ(settings.ancientUnitUpgrade, 5);
    EXPECT_EQ(settings.aiUsername, "Rook");
    EXPECT_EQ(settings.aiCountryID, "NO");
    EXPECT_EQ(settings.aiMatchmakingRating, 1234);
    EXPECT_EQ(settings.ZoneID, 4);
    // The opponent's name, country and rating travel in the ai fields, while the settings
    // themselves still describe a human player.
    EXPECT_FALSE(settings.isAI);
    EXPECT_EQ(settings.playerID, 0);
}

}  // namespace
}  // namespace gorath
