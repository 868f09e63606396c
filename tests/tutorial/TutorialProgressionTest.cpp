// The tutorial's progression as the menus see it, over the shipped twelve matches: four rivals of
// three matches each, ancients introduced in matches 6, 9 and 11.

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/OnlineSettingsValues.h"
#include "foundation/storage/SaveGame.h"
#include "gamedata/InterfaceStaticData.h"
#include "support/game/ProfileTest.h"
#include "tutorial/TutorialManager.h"

namespace gorath {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each test sets up the player's progress on the model, calls At, and then asks the tutorial
// manager what a menu would show. Three things are shared: the model the client works on, the
// service's record of the same player, and the manager, which has to be handed both game data and
// player.
class TutorialProgressionTest : public ProfileTest {
protected:
    // The age of 30 keeps the age limit out of every test but the one on periodic offers, which
    // sets its own.
    TutorialProgressionTest() {
        tutorial().SetGameData(profile().GameData());
        SaveGame::LocalSettings().userAge = 30;
    }

    static TutorialManager& tutorial() { return GameManager::TutorialManager(); }

    /// Puts the player at a step of the tutorial, here and on the service; from step 12 the
    /// tutorial is completed.
    void At(int step) {
        // The record is copied from the model, so a test changes TipsSeen or TotalMatchesPlayed on
        // the model before it calls At. A change made afterwards isn't on the service.
        record().TutorialStep = step;
        record().NumberOfGamesPlayed = model().TotalMatchesPlayed;
        record().TipsSeen.assign(model().TipsSeen.begin(), model().TipsSeen.end());
        model().TutorialMatches = step;
        // The matches are numbered 0 to 11, so step 12 means that all twelve are behind the
        // player.
        model().TutorialCompleted = step >= 12;
        tutorial().SetLocalPlayer(profile().Model);
        // SetLocalPlayer may leave work on other threads and on later frames. Both are let finish
        // here, so that the checks after At see a settled state.
        ThreadPooling::WaitForWorkers();
        Step(3, 0.1);
    }

    static std::vector<std::string> RewardNames() {
        std::vector<std::string> names;
        for (const auto& item : model().Rewards[RewardsListType::TutorialRewards].RewardList)
            names.push_back(item->GetAmountAsString());
        return names;
    }
};

TEST_F(TutorialProgressionTest, TheStepChoosesTheMatchAndTheOneBeforeRoundTheList) {
    // The step wraps round the twelve matches: 12 gives match 0 with 11 before it, and 13 gives
    // match 1 with 0 before it. A previous of -1 marks step 0, where nothing comes before.
    const struct {
        int step, current, previous;
    } cases[] = {{0, 0, -1}, {1, 1, 0}, {6, 6, 5}, {11, 11, 10}, {12, 0, 11}, {13, 1, 0}};
    for (const auto& c : cases) {
        At(c.step);
        EXPECT_EQ(tutorial().TutorialMatchData.ID, c.current) << c.step;
        if (c.previous < 0) {
            // With no match before, the previous data is recognised by its empty deck and not by
            // an ID.
            EXPECT_THAT(tutorial().previousTutorialMatchData.rules.playerUnits, IsEmpty());
        } else {
            EXPECT_EQ(tutorial().previousTutorialMatchData.ID, c.previous) << c.step;
        }
        // Step 12 chooses match 0 again but is not the first match, so the answer has to follow
        // the step and not the ID of the match.
        EXPECT_EQ(tutorial().IsInFirstTutorialMatch(), c.step == 0) << c.step;
    }
}

TEST_F(TutorialProgressionTest, TheFirstMatchListsItsDeckAndRewardsNothing) {
    At(0);
    // The starting deck counts as new and its tips are marked as seen, yet the reward list stays
    // empty.
    EXPECT_THAT(tutorial().NewUnitsUnocked, ElementsAre(0, 3));
    EXPECT_THAT(tutorial().NewSpellsUnlocked, IsEmpty());
    EXPECT_THAT(RewardNames(), IsEmpty());
    EXPECT_TRUE(model().TipsSeen.contains("Unit_0"));
    EXPECT_TRUE(model().TipsSeen.contains("Unit_3"));
}

TEST_F(TutorialProgressionTest, ALaterMatchRewardsWhatItAddsOnceAndListsItEvenWhenSeen) {
    // Match 1 adds one unit and two spells. With Spell_6 seen beforehand all three are still
    // listed as new, but only the unit and Spell_0 are rewarded.
    model().TipsSeen.insert("Spell_6");
    At(1);
    EXPECT_THAT(tutorial().NewUnitsUnocked, ElementsAre(1));
    EXPECT_THAT(tutorial().NewSpellsUnlocked, ElementsAre(0, 6));
    const std::vector<std::string> first = RewardNames();
    ASSERT_EQ(first.size(), 2u) << "the unit and the unseen spell";
    EXPECT_EQ(first[0], InterfaceStaticData::GetUnitData(1)->localizedName());
    EXPECT_EQ(first[1], InterfaceStaticData::GetSpellData(0)->localizedName());
    EXPECT_TRUE(model().TipsSeen.contains("Unit_1"));
    EXPECT_TRUE(model().TipsSeen.contains("Spell_0"));

    // By now Unit_1 and Spell_0 are among the seen tips. Entering the same match again must
    // neither lengthen the reward list nor write a tip to the service twice.
    At(1);
    EXPECT_EQ(RewardNames(), first) << "seen tips give nothing more";
    EXPECT_EQ(std::ranges::count(record().TipsSeen, "Unit_1"), 1);
}

TEST_F(TutorialProgressionTest, TheCallbackHearsOfEachFailedReportAndOfSuccessOnlyWhenAllSucceed) {
    At(0);
    // Replays the rewards of one step with the service's answer forced, and returns every answer
    // the callback heard.
    const auto run = [&](int step, const DownloadResult& forced) {
        record().TutorialStep = model().TutorialMatches = step;
        tutorial().SetLocalPlayer(profile().Model);  // lists the decks
        service->SetTestDownloadResult(forced);
        // Entering the step can mark the deck's tips as seen, which would leave nothing to report.
        // Clearing them after SetLocalPlayer makes the additions count as unseen again.
        model().TipsSeen.clear();
        std::vector<DownloadResult> answers;
        tutorial().SetTutorialRewards(
            [&](const DownloadResult& result, const auto&) { answers.push_back(result); });
        Await([&] { return !answers.empty(); });
        // Await stops at the first answer. The further steps give a second one time to arrive, so
        // a single element in the result means exactly one call.
        Step(5, 0.1);
        // The forced result would otherwise carry over into the next run.
        service->SetTestDownloadResult(DownloadResult::Success);
        return answers;
    };
    EXPECT_THAT(run(3, DownloadResult::TimedOut), ElementsAre(DownloadResult::TimedOut))
        << "match 3 adds one spell";
    // Success is heard once for the whole match, not once for each thing reported.
    EXPECT_THAT(run(5, DownloadResult::Success), ElementsAre(DownloadResult::Success));
    tutorial().TutorialMatchData.rules.playerUnits.clear();
    tutorial().TutorialMatchData.rules.playerSpells.clear();
    // Staying empty tells "never called" apart from any result. There is no waiting after the
    // call, so the answer has to come before SetTutorialRewards returns.
    std::optional<DownloadResult> none;
    tutorial().SetTutorialRewards(
        [&](const DownloadResult& result, const auto&) { none = result; });
    EXPECT_EQ(none, DownloadResult::Success) << "nothing to report answers at once";
}

TEST_F(TutorialProgressionTest, WhatIsNewAndUnlockedFollowsTheDecks) {
    // Unit 2 is new at step 5 and merely unlocked at step 6. The row for step 3 comes after the
    // one for step 7 and finds unit 4 locked again, so the answer depends on the step alone and
    // not on what was unlocked earlier in the run.
    const struct {
        int step;
        int unit;
        bool unlocked, isNew;
    } cases[] = {
        {0, 0, true, true},  {0, 1, false, false}, {1, 0, true, true},
        {2, 1, true, false}, {5, 2, true, true},   {6, 2, true, false},
        {7, 4, true, true},  {3, 4, false, false}, {12, 4, true, false},
    };
    for (const auto& c : cases) {
        At(c.step);
        EXPECT_EQ(tutorial().IsUnitUnlocked(c.unit), c.unlocked) << c.step << " " << c.unit;
        EXPECT_EQ(tutorial().IsUnitNew(c.unit), c.isNew) << c.step << " " << c.unit;
    }
    // Spell 4 is what match 3 adds, spell 6 came with match 1 and is no longer new, and spell 9 is
    // still to come.
    At(3);
    EXPECT_TRUE(tutorial().IsSpellNew(4));
    EXPECT_FALSE(tutorial().IsSpellNew(6));
    EXPECT_FALSE(tutorial().IsSpellUnlocked(9));
}

TEST_F(TutorialProgressionTest, AnElementShowsFromTheMatchThatUnlocksItUntilSeen) {
    // The element appears at step 4 and is still due at step 9 if it was never seen. Completing
    // the tutorial ends it, and a name that is no known tip is never shown.
    const struct {
        int step;
        const char* seen;
        const char* element;
        bool shown;
    } cases[] = {
        {3, "", "ManaChargesUnlocked", false},
        {4, "", "ManaChargesUnlocked", true},
        {9, "", "ManaChargesUnlocked", true},
        {9, "ManaChargesUnlocked", "ManaChargesUnlocked", false},
        {12, "", "ManaChargesUnlocked", false},
        {11, "", "NotATip", false},
    };
    for (const auto& c : cases) {
        // The assignment replaces the whole set, so tips marked while an earlier case ran can't
        // leak into this one.
        model().TipsSeen = {c.seen};
        At(c.step);
        EXPECT_EQ(tutorial().ShouldShowTutorialElement(c.element), c.shown)
            << c.step << " " << c.element;
    }
    tutorial().MarkTutorialElementAsSeen("ManaChargesUnlocked");
    // The mark reaches the service later, hence the wait. A count of exactly 1 also rules out a
    // duplicate.
    Await([&] { return std::ranges::count(record().TipsSeen, "ManaChargesUnlocked") == 1; });
}

TEST_F(TutorialProgressionTest, AncientsAreOfferedFromTheMatchThatIntroducesThem) {
    // The two answers differ once the unlock has been seen: at step 7 with AncientUnitUnlock_1 the
    // front screen stays available, while no ancient is left to introduce, which reads as -1.
    const struct {
        int step;
        const char* seen;
        bool available;
        int ancient;
    } cases[] = {
        {5, "", false, -1},
        {6, "", true, 23},
        {7, "", false, -1},
        {7, "AncientUnitUnlock_1", true, -1},
        {9, "", true, 25},
        {12, "", true, 26},
        {12, "AncientUnitUnlock_3", true, -1},
    };
    for (const auto& c : cases) {
        model().TipsSeen = {c.seen};
        At(c.step);
        EXPECT_EQ(tutorial().FrontScreen_AncinetUnitsAvailable(), c.available) << c.step;
        // The ID is read without a check, so unitData has to be set even when there is no ancient
        // to offer.
        EXPECT_EQ(tutorial().GetAncientUnitIdForCurrentMatch().unitData->ID, c.ancient) << c.step;
    }
    std::vector<int> all;
    for (const AncientUnit& unit : tutorial().GetAllAncientUnitIds())
        all.push_back(unit.unitData->ID);
    EXPECT_THAT(all, ElementsAreArray({23, 25, 26}));
}

TEST_F(TutorialProgressionTest, PeriodicOffersComeEveryFewMatchesAndNeverForAPeriodOfNone) {
    OnlineSettingsValues::Settings& online = OnlineSettingsValues::current();
    // With a period of 3 the offers come after 0, 3 and 6 matches but not after 4. A period of 0
    // or below turns them off, which also keeps it from being used as a divisor. An unfinished
    // tutorial or an age of 12 holds the login offer back.
    const struct {
        int period, matches, age;
        bool completed, shown;
    } cases[] = {
        {3, 0, 30, true, true},   {3, 3, 30, true, true},   {3, 6, 30, true, true},
        {3, 4, 30, true, false},  {3, 3, 30, false, false}, {0, 0, 30, true, false},
        {-2, 4, 30, true, false}, {3, 3, 12, true, false},
    };
    for (const auto& c : cases) {
        online.numberOfMatchesToDisplayFBLogin = c.period;
        online.numberOfMatchesToDisplayRateApp = c.period;
        // With no streak asked for, the period and the completion decide the rate offer.
        online.winStreakToDisplayRateApp = 0;
        SaveGame::LocalSettings().userAge = c.age;
        // Set before At, which copies the number of matches to the service's record.
        model().TotalMatchesPlayed = c.matches;
        At(c.completed ? 12 : 0);
        EXPECT_EQ(tutorial().ShouldShowFacebookLoginPopup(), c.shown)
            << c.period << " " << c.matches << " " << c.age;
        // The row with age 12 states its expectation for the login offer only.
        if (c.age > 18) EXPECT_EQ(tutorial().ShouldShowRateAppPopup(), c.shown) << c.period;
    }
}

TEST(TutorialVersionTest, TheVersionKeepsItsFirstTwoParts) {
    const struct {
        const char *version, *formatted;
    } cases[] = {{"1.12.3", "1.12"}, {"1.12", "1.12"}, {"7", "7"}, {"", ""}, {"2.0.1.9", "2.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(TutorialManager::FormatVersionNumber(c.version), c.formatted) << c.version;
}

}  // namespace
}  // namespace gorath
