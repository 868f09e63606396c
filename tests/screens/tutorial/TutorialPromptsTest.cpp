// The main menu's one hint of the moment and its invitations after the tutorial: which one wins,
// what each does, and a free box whose claim fails.

#include <algorithm>
#include <string>

#include "app/OnlineSettingsValues.h"
#include "engine/host/Browser.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/tutorial/StoryframeScreen.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "support/game/ErrorPopups.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "tests/screens/tutorial/TutorialPictures.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

// Brings up the main menu with chosen hints or invitations due and checks what its sequence does
// with them. A test usually edits the service's `record()`, reloads it into `model()`, pushes the
// menu and steps until something shows. The menu's `_blocker` going inactive is the sign that its
// sequence has ended, while the popup manager's `isBlocking()` tells whether taps are held back
// above it.
class TutorialPromptsTest : public FrontScreenFixture {
protected:
    TutorialPromptsTest() {
        SaveGame::LocalSettings().userAge = 30;
        SizeAsAsked();
    }

    /// The player as the service has them, with these one-time claims still to make.
    void Unclaim(std::initializer_list<const char*> claims) {
        // Erased in the service's record first and loaded afterwards, so that the player's model
        // follows. A claim that is not there is simply passed over.
        for (const char* claim : claims) std::erase(record().OneTimeClaimables, claim);
        Call(&LocalPlayerManager::LoadUser);
    }

    /// Pushes the menu and steps until `text` shows.
    FrontScreen& OpenUntil(const std::string& text) {
        ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
        EXPECT_TRUE(StepUntil([&] { return IsShown(text); }, 10)) << text;
        StepSeconds(0.6);
        return *screen;
    }

    /// With the health upgrade's hint still to give, pushes the menu and steps until it shows.
    void OpenUntilTheHint() {
        // Both claims are made due together, so that the hint's coming up shows which of the two
        // wins.
        Unclaim({"FirstHealthUpgrade", "MysteryBoxClaim"});
        ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE before they use `hint`.
        ASSERT_TRUE(StepUntil([&] { return FindComponent<UITutorialHighlight>(); }, 10));
        hint = FindComponent<UITutorialHighlight>();
        StepSeconds(0.6);
    }

    Ref<FrontScreen> screen;
    /// What `OpenUntilTheHint` found.
    Ref<UITutorialHighlight> hint;
};

TEST_F(TutorialPromptsTest, TheFirstHealthUpgradeWinsAndItsButtonStandsOutUntilItIsTapped) {
    ASSERT_NO_FATAL_FAILURE(OpenUntilTheHint());
    PictureIfAsked(host, "menu-highlight");
    // The highlight lifts the button by making it a child of its own transform, and keeps the
    // former parent in `objectOriginalParent` so that it can be put back.
    EXPECT_EQ(screen->_profileButton->transform()->parent(), hint->transform());
    ASSERT_EQ(hint->lifted().size(), 1u);
    const Ref<Transform> home = hint->lifted()[0].objectOriginalParent;
    EXPECT_NE(home, hint->transform());
    EXPECT_TRUE(screen->_blocker->activeSelf()) << "the sequence waits for the tap";
    // Back must not dismiss the hint: only the tap on the lifted button answers it.
    PressBack();
    EXPECT_TRUE(hint->gameObject()->activeInHierarchy());

    host.Tap(ScreenPointOf(*screen->_profileButton).value());
    ASSERT_TRUE(StepUntil([&] { return !hint->gameObject()->activeInHierarchy(); }, 5));
    EXPECT_EQ(screen->_profileButton->transform()->parent(), home);
    EXPECT_FALSE(screen->_blocker->activeSelf());
    // The box's claim is still open here, so its popup would be due next if the sequence went on
    // to a second hint.
    EXPECT_FALSE(IsShown(Strings::Get("MYSTERY_BOX_CLAIM_POPUP_TITLE"))) << "one hint at a time";
}

TEST_F(TutorialPromptsTest, AHintsHighlightGoesWhenTheMenuIsLeftAnotherWay) {
    ASSERT_NO_FATAL_FAILURE(OpenUntilTheHint());
    // As the hero unlock's invitation does, whatever is up.
    screen->_regular->gorathButton->GetComponent<Button>()->onClick();
    // The hint may be destroyed or merely switched off, so either counts as gone.
    ASSERT_TRUE(StepUntil([&] { return !hint || !hint->gameObject()->activeInHierarchy(); }, 5))
        << "no shade over the hero selection";
    // If the hint is destroyed this compares with null, and so still requires the button to have a
    // parent.
    EXPECT_NE(screen->_profileButton->transform()->parent(), hint ? hint->transform() : nullptr);
    EXPECT_TRUE(StepUntil([&] { return !screen->_blocker->activeSelf(); }, 5))
        << "the menu's sequence goes on";
}

TEST_F(TutorialPromptsTest, AMenuLeftWhileAHintIsDueLiftsItsBlockerAndShowsTheHintNextTime) {
    Unclaim({"FirstHealthUpgrade", "MysteryBoxClaim"});
    ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
    // The bare blocker of the wait before the hint.
    ASSERT_TRUE(StepUntil([&] { return screen && ui().otherPopupManager->isBlocking(); }, 10));
    // Looks the highlight up afresh at each call and counts it only while active, since one may
    // remain in the scene switched off.
    const auto highlighted = [] {
        const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
        return highlight && highlight->gameObject()->activeInHierarchy();
    };
    // Makes sure the menu is caught in the wait before the hint; with the hint already up, this
    // would be a different case.
    ASSERT_FALSE(highlighted());
    // As Play does once its fade is black, whatever the menu's sequence is doing.
    ui().screenManager->PushScreen<StoryframeScreen>();
    ASSERT_TRUE(StepUntil([&] { return !screen->gameObject()->activeSelf(); }, 5));
    // Time for a late hint to appear, had the sequence carried on behind the story frame.
    StepSeconds(1);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking()) << "the story frame takes taps";
    EXPECT_FALSE(highlighted()) << "no hint over the story frame";

    // Nobody tapped the hint, so its claim is still open and the next showing has it due again.
    ui().screenManager->PushScreen<FrontScreen>();
    EXPECT_TRUE(StepUntil(highlighted, 10)) << "the next showing's sequence brings the hint";
}

TEST_F(TutorialPromptsTest, AHintThatComesDueAsTheHeroSelectionOpensIsSkipped) {
    FrontScreen& shown = Open();
    // Erased in the model alone and after the menu has opened, so the hint comes due without a
    // reload, which would bring the claims back as the service has them.
    model().OneTimeClaimables.erase("FirstHealthUpgrade");
    ASSERT_TRUE(GameManager::TutorialManager().ShouldShowGetFirstHealthUpgrade());
    // As the hero unlock's invitation does; a sequence queued behind it then starts while the
    // screen fades to the hero selection.
    shown._regular->gorathButton->GetComponent<Button>()->onClick();
    // Long enough for the move to the hero selection to begin, short enough to start the next
    // sequence during the fade.
    StepSeconds(0.2);
    shown.StartCelebrationSequence(model().Rewards);
    // Both conditions are needed: `_selector` shows that the hero selection has opened, the
    // inactive blocker that the sequence has finished.
    ASSERT_TRUE(StepUntil([&] { return shown._selector && !shown._blocker->activeSelf(); }, 10))
        << "the menu's sequence ends";
    StepSeconds(1);
    const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
    EXPECT_FALSE(highlight && highlight->gameObject()->activeInHierarchy())
        << "no shade over the hero selection";
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

TEST_F(TutorialPromptsTest, AHintWhoseTurnComesUnderAMenuPopupIsSkippedWithoutABlocker) {
    const auto highlighted = [] {
        const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
        return highlight && highlight->gameObject()->activeInHierarchy();
    };
    FrontScreen& shown = Open();
    ASSERT_FALSE(highlighted());
    model().OneTimeClaimables.erase("FirstHealthUpgrade");
    ASSERT_TRUE(GameManager::TutorialManager().ShouldShowGetFirstHealthUpgrade());
    // Opens a popup of the menu's own, held in `lastPopUp`, so that the hint's turn comes while it
    // is up.
    Tap(shown._regular->unitsButton->name());
    ASSERT_TRUE(shown.lastPopUp);
    shown.StartCelebrationSequence(model().Rewards);
    // The sequence must end with the popup still open: it skips the hint rather than waiting for
    // the popup to close.
    ASSERT_TRUE(StepUntil([&] { return !shown._blocker->activeSelf(); }, 10));
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    EXPECT_FALSE(highlighted());

    PressBack();
    ASSERT_FALSE(shown.lastPopUp);
    // Skipping left the claim open, so a new sequence, now with nothing over the menu, finds the
    // hint due again.
    shown.StartCelebrationSequence(model().Rewards);
    EXPECT_TRUE(StepUntil(highlighted, 10))
        << "with the popup gone, the hint comes at the next sequence";
}

TEST_F(TutorialPromptsTest, AFreeBoxWhoseClaimTimesOutIsClaimedOnItsRetry) {
    // The health upgrade is not unclaimed here, as its hint would come before the box.
    Unclaim({"MysteryBoxClaim"});
    OpenUntil(Strings::Get("MYSTERY_BOX_CLAIM_POPUP_TITLE"));
    // Set only once the popup is up, so that loading the player and opening the menu still succeed
    // and just the claim times out.
    service->SetTestDownloadResult(DownloadResult::TimedOut);
    Tap("Ok");
    StepSeconds(1);
    EXPECT_EQ(PopupText("Title"), Strings::Get("SERVER_TIMEOUT"));
    EXPECT_FALSE(ui().otherPopupManager->isBlocking()) << "the popup can be answered";
    // A failed claim must leave the model as it was, or the box would count as claimed without
    // being opened.
    EXPECT_FALSE(model().OneTimeClaimables.contains("MysteryBoxClaim"));

    // The service has to recover before the tap, because this "Ok" is the error popup's and sends
    // the claim again.
    service->SetTestDownloadResult(DownloadResult::Success);
    Tap("Ok");
    Await([&] { return model().OneTimeClaimables.contains("MysteryBoxClaim"); });
    EXPECT_TRUE(StepUntil([&] { return FindComponent<MysteryBoxCelebration>(); }, 10))
        << "what the box holds is celebrated";
}

TEST_F(TutorialPromptsTest, AfterAStreakTheRatingIsAskedForAndOpensTheStore) {
    auto& online = OnlineSettingsValues::current();
    // The online settings come from outside: what is no address of a store is not opened.
    online.rateAppUrlAndroid = "file:///etc/passwd";
    // A multiple of the rating's interval, whatever the settings hold: an interval of 10 would
    // give 70 games. The streak is set to exactly its threshold, the least that should do.
    record().NumberOfGamesPlayed = online.numberOfMatchesToDisplayRateApp * 7;
    record().CurrentWinStreak = online.winStreakToDisplayRateApp;
    Call(&LocalPlayerManager::LoadUser);
    ASSERT_TRUE(GameManager::TutorialManager().ShouldShowRateAppPopup());
    OpenUntil(Strings::Get("TUTORIAL_RATE_APP_TITLE"));
    PictureIfAsked(host, "rating-invitation");
    Tap("Frame/Yes");
    // Waits on the service's record rather than the model, so the tip has made its way to the
    // service before the address is checked.
    Await([&] { return std::ranges::count(record().TipsSeen, TutorialManager::RATE_APP) > 0; });
    EXPECT_EQ(Browser::lastURL(), OnlineSettingsValues::Settings().rateAppUrlAndroid);
    EXPECT_TRUE(StepUntil([&] { return !screen->_blocker->activeSelf(); }, 10));
}

TEST_F(TutorialPromptsTest, TheSocialLoginIsOfferedOnItsRoundAndEitherButtonGoesOn) {
    GameManager::instance()->SetServerAdapter(service);
    const auto& online = OnlineSettingsValues::current();
    // Three times the login's own interval, so an interval of 5 would give 15 games played.
    int played = online.numberOfMatchesToDisplayFBLogin * 3;
    if (played % online.numberOfMatchesToDisplayRateApp == 0) played *= 2;
    for (const char* button : {"Frame/No", "Frame/Yes"}) {
        SCOPED_TRACE(button);
        // Set and loaded anew for each button, so the second round does not depend on what the
        // first one changed.
        record().NumberOfGamesPlayed = played;
        Call(&LocalPlayerManager::LoadUser);
        ASSERT_TRUE(GameManager::TutorialManager().ShouldShowFacebookLoginPopup());
        OpenUntil(Strings::Get("TUTORIAL_POPUP_FB_LOGIN_TITLE"));
        PictureIfAsked(host, "social-login-invitation");
        Tap(button);
        // Either answer has to let the menu's sequence finish; an invitation that never reported
        // back would leave the blocker up.
        EXPECT_TRUE(StepUntil([&] { return !screen->_blocker->activeSelf(); }, 10));
        EXPECT_FALSE(IsShown(Strings::Get("TUTORIAL_POPUP_FB_LOGIN_TITLE")));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        // Takes the menu down, so that the next round's push opens it again and starts its
        // sequence from the beginning.
        ui().ClearStack(true);
        Step(5);
    }
}

}  // namespace
}  // namespace gorath
