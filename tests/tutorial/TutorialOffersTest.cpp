// What the menus offer once the tutorial is over: notifications, popups and the change log.

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "app/OnlineSettingsValues.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Globals.h"
#include "platform/device/DeviceUtility.h"
#include "support/game/ProfileTest.h"
#include "tutorial/TutorialManager.h"

namespace gorath {
namespace {

class TutorialOffersTest : public ProfileTest {
protected:
    TutorialOffersTest() {
        // The change log reads what an earlier run left in the preferences.
        Preferences::DeleteAll();
        tutorial().SetGameData(profile().GameData());
        Completed(true);
    }

    static TutorialManager& tutorial() { return GameManager::TutorialManager(); }

    // The model is handed to the manager again after the change, so that the manager works with
    // the new value.
    void Completed(bool completed) {
        model().TutorialCompleted = completed;
        tutorial().SetLocalPlayer(profile().Model);
    }

    /// An ancient that starts locked and whose first upgrade takes five tokens.
    static std::shared_ptr<AncientUnit> Ancient(int startLevel) {
        auto unit = std::make_shared<AncientUnit>();
        unit->metaData.startLevel = startLevel;
        unit->metaData.upgrades.push_back({.AncientTokens = 5});
        return unit;
    }

    // The key is a bare pointer, but the selection stored with it shares ownership of the unit, so
    // the key stays valid as long as its entry does. A second call for the same unit would change
    // nothing, because insert keeps an existing entry.
    static void Hold(const std::shared_ptr<AncientUnit>& unit, int tokens, int level = 0) {
        model().AncientUnitSelections.insert(
            {unit.get(),
             AncientUnitSelection{.unit = unit, .UpgradeLevel = level, .AncientTokens = tokens}});
    }
};

TEST_F(TutorialOffersTest, TheAncientNoticeNamesTheFirstAffordableUpgradeUntilOneIsMade) {
    // The first ancient starts at level 0 and its upgrade costs 5. So 5 tokens bring the notice
    // and 4 do not. The other ancient at level 1 silences it if it started at 0, since an upgrade
    // has then been made, but not if it started at 2, since 1 is not above its start. Without a
    // completed tutorial nothing shows.
    const struct {
        int tokens, otherLevel, otherStart;
        bool completed, shown;
    } cases[] = {
        {5, 0, 0, true, true}, {4, 0, 0, true, false},  {5, 1, 0, true, false},
        {5, 1, 2, true, true}, {5, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        // Emptied for each case, or the ancients of the case before would still count.
        model().AncientUnitSelections = {};
        const auto first = Ancient(0);
        const auto other = Ancient(c.otherStart);
        Hold(first, c.tokens);
        // The other ancient never has tokens, so a notice can only name the first, whatever order
        // the selections are visited in.
        Hold(other, 0, c.otherLevel);
        Completed(c.completed);
        // Null before the call, so that the check below also proves that a refusal leaves it
        // unset.
        const AncientUnitSelection* selection = nullptr;
        EXPECT_EQ(tutorial().ShouldShowAncientUnlockNotification(selection), c.shown)
            << c.tokens << " " << c.otherLevel << " " << c.otherStart;
        EXPECT_EQ(selection != nullptr, c.shown);
        if (selection) EXPECT_EQ(selection->unit, first);
    }
}

TEST_F(TutorialOffersTest, TheChangeLogShowsOncePerMinorVersion) {
    const std::string running = DeviceUtility::GetBundleVersion();
    // A version that formatting leaves unchanged has just two parts. That lets the test append a
    // third to make a patch of it: 1.4 would become 1.4.7.
    ASSERT_EQ(TutorialManager::FormatVersionNumber(running), running) << "two parts";
    Completed(false);
    EXPECT_FALSE(tutorial().ShouldDisplayChangeLog());
    // Asking during the tutorial must not store a version, or the first call after it would no
    // longer count as a fresh install.
    EXPECT_FALSE(Preferences::HasKey(Globals::LAST_SEEN_BUNDLE_VERSION_KEY));

    Completed(true);
    EXPECT_FALSE(tutorial().ShouldDisplayChangeLog()) << "a fresh install has nothing to tell";
    EXPECT_EQ(Preferences::GetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY), running);

    Preferences::SetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY, running + ".7");
    EXPECT_FALSE(tutorial().ShouldDisplayChangeLog()) << "a patch of the same version";
    // An older minor version is stored, so the change log is due. The first call answers yes and
    // also records the running version, which is why the same question gets a no right after.
    Preferences::SetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY, "0.9.3");
    EXPECT_TRUE(tutorial().ShouldDisplayChangeLog());
    EXPECT_FALSE(tutorial().ShouldDisplayChangeLog());
}

TEST_F(TutorialOffersTest, NotificationsFollowWhatThePlayerHasAndHasSeen) {
    model().SkillUnlockedSoFar = 1;
    // A skill selection of -1 means that none is chosen. With one skill unlocked, a single choice,
    // here 0, is enough to end the notice.
    model().SelectedGorath->SkillSelections = {-1, -1};
    EXPECT_TRUE(tutorial().ShouldShowSkillTreeNotification());
    model().SelectedGorath->SkillSelections = {-1, 0};
    EXPECT_FALSE(tutorial().ShouldShowSkillTreeNotification());

    model().OneTimeClaimables.clear();
    model().CurrentUpgradeValues.at(UpgradeablesConstants::HitPoints) = 0;
    EXPECT_TRUE(tutorial().ShouldShowMysteryBoxOneTimeClaimable());
    EXPECT_TRUE(tutorial().ShouldShowGetFirstHealthUpgrade());
    model().CurrentUpgradeValues.at(UpgradeablesConstants::HitPoints) = 1;
    EXPECT_FALSE(tutorial().ShouldShowGetFirstHealthUpgrade());

    model().TipsSeen.erase(TutorialManager::TOURNAMENT_UNLOCKED);
    EXPECT_TRUE(tutorial().ShouldShowTournamentTutorial());
    // The tournament tip is still unseen and the claimables are still empty, so the refusals below
    // come from the unfinished tutorial alone.
    Completed(false);
    EXPECT_FALSE(tutorial().ShouldShowTournamentTutorial());
    EXPECT_FALSE(tutorial().ShouldShowMysteryBoxOneTimeClaimable());
    EXPECT_FALSE(tutorial().ShouldShowLikeFacebookPage());
}

TEST_F(TutorialOffersTest, ANewHeroIsOfferedOnceThePlayerCanPayForOne) {
    // The limit itself counts: with 10 set here, a player with 10 matches gets the offer and one
    // with 9 does not.
    OnlineSettingsValues::current().numberOfMatchesToDisplayGorathUnlock = 10;
    model().TotalMatchesPlayed = 10;
    model().TipsSeen.erase(TutorialManager::GORATH_POPUP_UNLOCKED);
    // Both currencies are emptied, so that there is nothing at all to pay with. Adding gold alone
    // then turns the answer, which shows that no other condition was holding the offer back.
    model().currency.at(GameCurrencyConstants::Gold) = 0;
    model().currency.at(GameCurrencyConstants::Token) = 0;
    EXPECT_FALSE(tutorial().ShouldShowGorathUnlockPopup()) << "nothing to pay with";
    model().currency.at(GameCurrencyConstants::Gold) = 1000000;
    EXPECT_TRUE(tutorial().ShouldShowGorathUnlockPopup());
    model().TotalMatchesPlayed = 9;
    EXPECT_FALSE(tutorial().ShouldShowGorathUnlockPopup()) << "too early";
    // Back to enough matches, so that only the seen tip can cause the refusal.
    model().TotalMatchesPlayed = 10;
    model().TipsSeen.insert(TutorialManager::GORATH_POPUP_UNLOCKED);
    EXPECT_FALSE(tutorial().ShouldShowGorathUnlockPopup()) << "seen";
}

}  // namespace
}  // namespace gorath
