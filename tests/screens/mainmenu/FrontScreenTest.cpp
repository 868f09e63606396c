/*
 * Works the main menu with taps, keys and stepped time, and checks what it shows, where its
 * buttons lead and how its reward sequence runs. Tests prepare the player's model before opening
 * the menu, and the record as well where the saved state matters. Open() returns once the first
 * sequence is over or a hint is up, so tests about that sequence push the screen themselves. The
 * menu's _blocker is the common signal: it is active while a sequence runs and covers the buttons,
 * so tests wait for it to drop before they go on. Loops that open the menu anew clear the screen
 * stack after each round.
 */
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/Gorath_Normalized.h"
#include "devtools/cheats/MetaTestPopup.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiStage.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTools.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/heroes/GorathSelection.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/social/SocialManager.h"
#include "screens/ancients/AncientUnitsScreen.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/popups/RenamePopup.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/tutorial/StoryframeScreen.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/ExpectedErrors.h"
#include "support/game/ErrorPopups.h"
#include "support/game/PlayersShapes.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/QuitPopup.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto mana = ConsumableConstants::ManaCharge;

using FrontScreenTest = FrontScreenFixture;

TEST_F(FrontScreenTest, ShowsThePlayerAndTheHeroIdlingOnItsDais) {
    // Set before Open(), so the label has to take the name from the model as the menu appears.
    model().Name = "Ysolde";
    FrontScreen& screen = Open();

    EXPECT_EQ(screen._nameLabel->text, "Ysolde");
    EXPECT_EQ(screen._coinsAmountLabel->Value, model().currency.at(gold));
    EXPECT_TRUE(screen._currencyHolder->activeSelf());
    EXPECT_FALSE(screen._currencyHolderTutorial->activeSelf());
    const RegularFrontScreenUI& hero = *screen._regular;
    EXPECT_TRUE(hero.playButton->activeInHierarchy());
    EXPECT_TRUE(IsInteractable(*hero.playButton));
    EXPECT_EQ(hero.manaAmountLabel->Value, model().Consumables.at(mana));

    ASSERT_TRUE(hero._normalized);
    const Ref<GorathAnimationController> animation = hero._normalized->AnimationController;
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->state, GorathState::MenuIdle);
    // A length above zero shows that a clip was found for the state, not just that the state was
    // set.
    EXPECT_GT(animation->GetAnimationDuration(GorathState::MenuIdle), 0);
    // The controller's state says what was asked for. After a second the animator itself must be
    // in the matching clip.
    StepSeconds(1);
    EXPECT_TRUE(animation->anims.front()->currentState().IsName("idle_menu"));
    EXPECT_FALSE(GorathAnimationController::IsGameScene());
}

TEST_F(FrontScreenTest, ThePlayersPictureFromTheSocialNetworkShowsOnceItArrives) {
    FrontScreen& screen = Open();
    EXPECT_FALSE(screen._profilePicture->mainTexture) << "a guest has none";

    SocialManager& social = GameManager::SocialManager();
    // Decides the answer to the login that ManageFacebookSession starts next.
    SocialNetworkSdk::instance().nextLogin = SocialNetworkSdk::LoginAnswer::Success;
    social.ManageFacebookSession({});
    const std::shared_ptr<IUser> local = social.facebookFriendManager->localUser();
    ASSERT_TRUE(local);
    EXPECT_FALSE(screen._profilePicture->mainTexture) << "still on its way";
    const auto picture = std::make_shared<Texture>(50, 50);
    // The cast is unchecked and relies on the local user being the manager's own User type, which
    // has the picture field to write to.
    static_cast<FacebookFriendManager::User&>(*local).picture = picture;
    // Plays the part of the download's end. The menu must react to this signal at once, as no step
    // follows before the check.
    social.friendsUserChanged({local});
    EXPECT_EQ(screen._profilePicture->mainTexture, picture);
}

TEST_F(FrontScreenTest, TheSideButtonsAnswerAndTheProfileBadgeFollowsWhatCanBeBought) {
    FrontScreen& screen = Open();
    const RegularFrontScreenUI& hero = *screen._regular;
    EXPECT_TRUE(hero.skillsButton->activeInHierarchy());
    EXPECT_TRUE(IsInteractable(*hero.skillsButton)) << "the skill tree is there";
    EXPECT_TRUE(IsInteractable(*hero.gorathButton)) << "the hero selection is there";
    EXPECT_FALSE(hero.expandMysteryBox->gameObject()->activeSelf()) << "no video to show";

    model().currency[gold] = 1'000'000;
    // The maximum is put one above the current value, so exactly one step of hit points is open.
    // The badge needs both that room and the gold to pay for it.
    model().MaximumUpgradeValues[UpgradeablesConstants::HitPoints] =
        model().CurrentUpgradeValues.at(UpgradeablesConstants::HitPoints) + 1;
    // The menu works out the badge again on this signal, so it has to follow each change to the
    // wallet.
    profile().FireOnCurrencyChanged();
    EXPECT_TRUE(screen._upgradesPurchaseAvailable);
    EXPECT_TRUE(screen._notificationBadgeProfile->gameObject()->activeSelf());
    // The upgrade is still open but can no longer be paid for, so the flag must fall on gold
    // alone.
    model().currency[gold] = 0;
    profile().FireOnCurrencyChanged();
    EXPECT_FALSE(screen._upgradesPurchaseAvailable);
}

TEST_F(FrontScreenTest, PendingRewardsCountUpAndAreAppliedOnce) {
    const int before = model().currency.at(gold);
    model().Rewards[RewardsListType::Battle].Add(std::make_shared<CurrencyRewardItem>(gold, 70));
    // Pushed by hand, because Open() would return only after the sequence this test wants to
    // watch.
    ui().screenManager->PushScreen<FrontScreen>();
    const auto screen = FindComponent<FrontScreen>();
    ASSERT_TRUE(StepUntil([&] { return screen && screen->_blocker->activeSelf(); }));
    // The full 70 is in the wallet while the blocker is still up. Only the label takes its time to
    // count there.
    EXPECT_EQ(model().currency.at(gold), before + 70) << "applied as the sequence starts";
    EXPECT_TRUE(StepUntil([&] { return !screen->_blocker->activeSelf(); }));
    EXPECT_EQ(screen->_coinsAmountLabel->Value, before + 70);
    // Nothing may stay pending, or the next sequence would pay the same reward again.
    EXPECT_TRUE(model().Rewards.TotalRewards().RewardList.empty());
}

TEST_F(FrontScreenTest, StoreRewardsAreCelebratedAPageEachBeforeTheSequenceGoesOn) {
    FrontScreen& screen = Open();
    Rewards& pending = model().Rewards;
    pending[RewardsListType::Store].Add(std::make_shared<CurrencyRewardItem>(gold, 40));
    // Two store rewards make two pages: the gold is page 0 and the charges are page 1.
    pending[RewardsListType::Store].Add(std::make_shared<ConsumableRewardItem>(mana, 3));
    screen.StartCelebrationSequence(pending);
    bool secondDone = false;
    // Asked for while the first sequence is still running. Its callback comes only when the first
    // has finished, and by then the pending rewards are used up.
    screen.StartCelebrationSequence(pending, [&] { secondDone = true; });
    Step(5);

    const auto celebration = FindComponent<MysteryBoxCelebration>();
    ASSERT_TRUE(celebration);
    EXPECT_EQ(celebration->page(), 0u);
    EXPECT_TRUE(screen._blocker->activeSelf());
    // The page must be ready for a tap before one is sent, here and again after the page has
    // turned.
    ASSERT_TRUE(StepUntil([&] { return celebration->waitingForTap(); }));
    Tap("MysteryBoxCelebration");
    ASSERT_TRUE(StepUntil([&] { return celebration->waitingForTap(); }));
    EXPECT_EQ(celebration->page(), 1u);
    Tap("MysteryBoxCelebration");
    EXPECT_TRUE(StepUntil([&] { return secondDone; })) << "the second sequence had nothing left";
    EXPECT_FALSE(screen._blocker->activeSelf());
    EXPECT_EQ(screen._regular->manaAmountLabel->Value, model().Consumables.at(mana));
}

TEST_F(FrontScreenTest, TheLevelBadgeShowsALevelReachedWhileTheRestOfTheSequenceWaits) {
    FrontScreen& screen = Open();
    const int levelBefore = design().GetCurrentLevel(model().levels).level;
    // The label shows the level plus one, so a level of 0 reads as "1".
    ASSERT_EQ(screen._levelLabel->text, std::to_string(levelBefore + 1));
    // Experience from a match that reaches the next level, and a page that waits for a tap.
    const int needed = design().GetUpperBoundLevel(model().levels).experienceNeeded -
                       model().levels.at(ExperienceType::Normal).experienceNeeded;
    Rewards& pending = model().Rewards;
    // The experience is exactly what is missing to the next level. With a bound of 100 and 30
    // already earned, it would be 70.
    pending[RewardsListType::Battle].Add(
        std::make_shared<XPRewardItem>(ExperienceType::Normal, needed));
    pending[RewardsListType::Store].Add(std::make_shared<CurrencyRewardItem>(gold, 40));
    screen.StartCelebrationSequence(pending);

    const auto celebration = FindComponent<MysteryBoxCelebration>();
    ASSERT_TRUE(celebration && StepUntil([&] { return celebration->waitingForTap(); }));
    // The celebration is still waiting for its tap here, so the badge has not waited for the end
    // of the sequence. From level 0 the label goes from "1" to "2".
    EXPECT_EQ(screen._levelLabel->text, std::to_string(levelBefore + 2));
    Tap("MysteryBoxCelebration");
    ASSERT_TRUE(StepUntil([&] { return !screen._blocker->activeSelf(); }));
    // Still the same text after the sequence has ended, so the level is not counted up a second
    // time.
    EXPECT_EQ(screen._levelLabel->text, std::to_string(levelBefore + 2));
}

TEST_F(FrontScreenTest, WhileARewardSequenceRunsNothingOfTheMenuAnswers) {
    FrontScreen& screen = Open();
    // A second listener on Play that fails the test if the button is ever clicked, whatever the
    // menu's own handler does.
    screen._regular->playButton->GetComponent<Button>()->onClick.Connect(
        &screen, [&] { ADD_FAILURE() << "Play answered under the sequence"; });
    // Enough gold that the count-up is still running while the checks below are made.
    model().Rewards[RewardsListType::Battle].Add(std::make_shared<CurrencyRewardItem>(gold, 900));
    screen.StartCelebrationSequence(model().Rewards);
    ASSERT_TRUE(screen._blocker->activeSelf()) << "the gold counts up";
    for (const Ref<GameObject>& covered :
         {screen._regular->playButton, screen._regular->skillsButton, screen._settingsButton}) {
        // The first hit is the object that would receive the tap, so the blocker has to lie in
        // front of each button, not just be active.
        const auto hits = UiStage::current().Raycast(ScreenPointOf(*covered).value());
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().object, screen._blocker) << covered->name();
    }
    // The tap is sent to where Play is but lands on the blocker. The menu must still be the
    // current screen after the sequence.
    Tap("Play");
    EXPECT_TRUE(StepUntil([&] { return !screen._blocker->activeSelf(); }, 10));
    EXPECT_EQ(ui().screenManager->currentScreen.get(), &screen);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

TEST_F(FrontScreenTest, PlayLeadsToTheScreenBeforeAMatch) {
    // Where Play leads depends on two things. An unfinished tutorial goes to the story frame.
    // Otherwise the seen tip "AncientUnitUnlock_3" decides: with it the ancients screen opens over
    // the menu, without it the other ancients screen opens on a cleared stack.
    enum class Way { Ancients, AncientsOnAClearedStack, Storyframe };
    for (const Way way : {Way::Ancients, Way::AncientsOnAClearedStack, Way::Storyframe}) {
        SCOPED_TRACE(static_cast<int>(way));
        model().TutorialCompleted = way != Way::Storyframe;
        if (way == Way::Ancients)
            model().TipsSeen.insert("AncientUnitUnlock_3");
        else
            model().TipsSeen.erase("AncientUnitUnlock_3");
        // The reference turns false once the menu is destroyed, which is how the check below tells
        // a cleared stack from a covered menu.
        const Ref<FrontScreen> screen = &Open();
        Tap("Play");
        ASSERT_TRUE(StepUntil([&] {
            UIScreen* shown = ui().screenManager->currentScreen.get();
            switch (way) {
                case Way::Storyframe: return dynamic_cast<StoryframeScreen*>(shown) != nullptr;
                case Way::Ancients: return dynamic_cast<AncientUnitsScreen*>(shown) != nullptr;
                default: return dynamic_cast<UIAncientScreenController*>(shown) != nullptr;
            }
        }));
        EXPECT_EQ(static_cast<bool>(screen), way != Way::AncientsOnAClearedStack);
        // The change of screens has to be finished before the stack is cleared for the next round.
        ASSERT_TRUE(StepUntil([&] { return !ui().otherPopupManager->isBlocking(); }));
        ui().ClearStack(true);
        Step();
    }
}

TEST_F(FrontScreenTest, AnEmptyMysteryBoxCelebrationEndsAtOnceAndTheBackKeyTurnsItsPages) {
    FrontScreen& screen = Open();
    // Created directly instead of through a sequence, so the test owns the end callback and can
    // count its calls.
    const auto celebration = ui().globalModuleManager->CreateGlobalModule<MysteryBoxCelebration>(
        screen.fancyBackgroundHolder.get());
    int ended = 0;
    // With no rewards there is no page to wait on, so the callback runs inside Show() and the
    // count is 1 without a step.
    celebration->Show([&] { ++ended; }, {}, true);
    EXPECT_EQ(ended, 1);
    celebration->Show([&] { ++ended; },
                      {std::make_shared<CurrencyRewardItem>(gold, 5),
                       std::make_shared<ConsumableRewardItem>(mana, 2)},
                      true);
    ASSERT_TRUE(StepUntil([&] { return celebration->waitingForTap(); }));
    EXPECT_TRUE(StepUntil([&] { return IsShown("5 Gold"); }));
    // The back key does what a tap does: the first press goes from page 0 to page 1, the second
    // leaves the last page and raises the count to 2.
    PressBack();
    ASSERT_TRUE(StepUntil([&] { return celebration->waitingForTap(); }));
    EXPECT_EQ(celebration->page(), 1u);
    PressBack();
    EXPECT_TRUE(StepUntil([&] { return ended == 2; }));
}

TEST_F(FrontScreenTest, WithNoChargesLeftTheirPanelIsOpenAfterTheIntro) {
    // Has to be zero before the menu opens, since the panel is opened as part of its intro.
    model().Consumables[mana] = 0;
    FrontScreen& screen = Open();
    // A factor of 1 is a panel fully open and 0 one fully closed. Only the mana panel may open,
    // not the one for the other charges.
    EXPECT_TRUE(StepUntil([&] { return screen._regular->expandManaButton->factor() == 1; }));
    EXPECT_EQ(screen._regular->expandChargesButton->factor(), 0);
    StepSeconds(3);
    EXPECT_EQ(screen._regular->expandManaButton->factor(), 1) << "it waits for a tap";
}

TEST_F(FrontScreenTest, TheMenusOwnPopupsAreTrackedWhileTheyAreOpen) {
    FrontScreen& screen = Open();
    // For both buttons lastPopUp has to be set while the popup is open and empty after it closes,
    // or the menu would act on a popup that is gone.
    for (const char* button : {"Settings", "Profile"}) {
        SCOPED_TRACE(button);
        Tap(button);
        StepSeconds(0.5);
        ASSERT_TRUE(screen.lastPopUp);
        PressBack();
        StepSeconds(0.5);
        EXPECT_FALSE(screen.lastPopUp);
    }
    Tap("MetaTest");
    StepSeconds(0.5);
    ASSERT_TRUE(FindComponent<MetaTestPopup>());
    // The tracked popup must be this very one, not one left over from the loop above.
    EXPECT_EQ(screen.lastPopUp.get(), FindComponent<MetaTestPopup>().get());
    PressBack();
    StepSeconds(1);
    EXPECT_FALSE(screen.lastPopUp);
    // The back key is tried only when no sequence covers the menu any more.
    EXPECT_TRUE(StepUntil([&] { return !screen._blocker->activeSelf(); }));
    PressBack();
    EXPECT_TRUE(screen.quitPopup) << "the menu has the back key again";
}

TEST_F(FrontScreenTest, TheWalletStaysInSightOverTheProfileAndTheShop) {
    // Both spend and give gold while they are open, and the counters show it moving.
    FrontScreen& screen = Open();
    // Wallet and window are both measured in the root's space, so their edges can be compared
    // although they hang under different parents.
    const Transform& root = *ui().transform();
    const auto box = [&](const Transform& content) {
        const Bounds bounds = WidgetBounds(root, content);
        // Extents are half sizes, so they are doubled: an extent of 50 gives a width of 100. The
        // corner is the lower left one, as y grows upwards.
        return Rect{bounds.min().x, bounds.min().y, bounds.extents.x * 2, bounds.extents.y * 2};
    };
    for (const ScreenShape& shape : playersShapes) {
        Screen::SetSize(shape.width, shape.height);
        // Gives the layout time to settle in the new shape before anything is tapped or measured.
        Step(30);
        for (const char* button : {"Profile", "TopRightBar/Shop"}) {
            SCOPED_TRACE(std::string(shape.name) + " " + button);
            Tap(button);
            ASSERT_TRUE(StepUntil([&] { return screen.lastPopUp; }, 5));
            // Lets the opening movement end, so the window is measured where it comes to rest.
            StepSeconds(0.6);
            const Rect wallet = box(*screen._currencyHolder->transform());
            const Rect window = box(*screen.lastPopUp->transform()->FindDescendant("Body"));
            EXPECT_GT(wallet.width, 0);
            // The wallet's lower edge must be at or above the window's upper edge. A window from y
            // -300 with a height of 600 ends at 300, so a wallet starting at 300 still passes.
            EXPECT_GE(wallet.y, window.y + window.height)
                << "the window reaches " << window.y + window.height << ", the wallet " << wallet.y;
            screen.lastPopUp->HideWithAction();
            // The next round waits for a new lastPopUp, which would be met at once if the old one
            // were still set.
            ASSERT_TRUE(StepUntil([&] { return !screen.lastPopUp; }, 5));
            StepSeconds(1);
        }
    }
}

TEST_F(FrontScreenTest, HidingTheMenuDropsTheErrorsWaitingBehindTheOneOnScreen) {
    FrontScreen& screen = Open();
    OtherPopUpManager& popups = *ui().otherPopupManager;
    popups.CreateErrorPopUp("", "First", "OK");
    // Errors show one at a time, so this one queues behind the first.
    popups.CreateErrorPopUp("", "Second", "OK");
    ASSERT_TRUE(IsShown("First"));
    screen.Hide();
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("First"));
    EXPECT_FALSE(IsShown("Second"));

    // A new error must come up by itself. That shows the queue still works after the menu was
    // hidden, and that the second error was dropped and not merely put off.
    popups.CreateErrorPopUp("", "Fresh", "OK");
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("Fresh"));
    EXPECT_FALSE(IsShown("Second"));
}

TEST_F(FrontScreenTest, ASideButtonMarksItsTipSeenAndSlidesOutWhileItsPopupIsOpen) {
    // Taken out of the record as well as the model, so the save at the end can be seen to add each
    // tip again.
    for (const char* tip : {"TournamentUnlocked", "UnitsAndSpellsUnlocked"}) {
        model().TipsSeen.erase(tip);
        std::erase(record().TipsSeen, tip);
    }
    FrontScreen& screen = Open();
    const RegularFrontScreenUI& r = *screen._regular;
    ASSERT_TRUE(r.tournamentButtonNotification->activeSelf());

    struct Side {
        const char* button;
        Ref<GameObject> object;
        const char* tip;
        // The mark on the button that is shown until its tip has been seen.
        Ref<GameObject> marker;
        // Moves the button out of the way: factor 1 while its popup is open, 0 when it is back in
        // place.
        Ref<PositionTween> slide;
    };
    for (const Side& side : {Side{"Tournament", r.tournamentButton, "TournamentUnlocked",
                                  r.tournamentButtonNotification, r.tournamentButtonTweenPosition},
                             Side{"Units", r.unitsButton, "UnitsAndSpellsUnlocked",
                                  r.unitsButtonNotification, r.unitsButtonTweenPosition}}) {
        SCOPED_TRACE(side.button);
        Step(2);
        // Taps the object itself and not a path, because the popup's own parts may share the
        // button's name.
        host.Tap(ScreenPointOf(*side.object).value());
        StepSeconds(1);
        ASSERT_TRUE(screen.lastPopUp);
        EXPECT_FALSE(side.marker->activeSelf());
        EXPECT_EQ(side.slide->factor(), 1);
        PressBack();
        StepSeconds(1);
        EXPECT_FALSE(screen.lastPopUp);
        EXPECT_EQ(side.slide->factor(), 0);
        // The tip is saved some time after the tap, hence the wait. Exactly one entry is asked
        // for, so a tip written twice would not pass.
        Await([&] { return std::ranges::count(record().TipsSeen, side.tip) == 1; });
    }
}

TEST_F(FrontScreenTest, APlayerPastTheTutorialIsAskedForANameAndToldOfTheTournamentOnce) {
    // With these tips unseen the menu treats the player as one who has yet to be asked and told.
    for (const char* tip :
         {"RenamePopupChanged", "TournamentUnlocked", "TournamentUnlockedCelebration"}) {
        model().TipsSeen.erase(tip);
        std::erase(record().TipsSeen, tip);
    }
    Ref<FrontScreen> screen;
    // Pushed by hand, as the blocker stays up until the questions are answered and Open() would
    // run out of time.
    ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
    const auto tournamentStart = Strings::Get("TOURNAMENT_START_POPUP_TITLE");
    Await([] { return bool(FindComponent<RenamePopup>()); });
    EXPECT_FALSE(IsShown(tournamentStart)) << "one question at a time";
    // The holder for renaming stays hidden until the player has a name of their own, and shows
    // after the answer.
    EXPECT_FALSE(screen->_renameHolder->activeSelf());
    FindComponent<InputField>()->SetText("Kestrel");
    Tap("Yes");
    Await([&] { return IsShown(tournamentStart); });
    EXPECT_TRUE(screen->_renameHolder->activeSelf());
    EXPECT_EQ(record().Name, "Kestrel");
    // Closes the tournament popup, which lets the sequence end and the last tip be saved.
    PressBack();
    Await([&] { return !screen->_blocker->activeSelf(); });
    Await([] { return std::ranges::count(record().TipsSeen, "TournamentUnlockedCelebration"); });

    // A second sequence with the tips now seen must bring up neither popup.
    screen->StartCelebrationSequence(model().Rewards);
    Await([&] { return !screen->_blocker->activeSelf(); });
    EXPECT_FALSE(FindComponent<RenamePopup>());
    EXPECT_FALSE(IsShown(tournamentStart));
}

TEST_F(FrontScreenTest, TheBackKeyAsksWhetherToQuit) {
    FrontScreen& screen = Open();
    PressBack();
    EXPECT_TRUE(IsShown(Strings::Get("QUIT_POPUP_TITLE")));
    EXPECT_TRUE(screen.quitPopup);
    // The second press answers the question by closing it, and a third one asks again.
    PressBack();
    EXPECT_FALSE(IsShown(Strings::Get("QUIT_POPUP_TITLE")));
    EXPECT_FALSE(screen.quitPopup);
    PressBack();
    EXPECT_TRUE(IsShown(Strings::Get("QUIT_POPUP_TITLE"))) << "the menu is back on the stack";
    // Started with the question open, as happens when rewards arrive. The popup has to go, or it
    // would lie over the sequence.
    screen.StartCelebrationSequence(model().Rewards);
    Step(3);
    EXPECT_FALSE(screen.quitPopup) << "a reward sequence puts the question away";
}

TEST_F(FrontScreenTest, TheFirstVisitAfterTheTutorialAsksOnceForNotifications) {
    // Undoes the fixture's setting, so the menu still has its question to ask.
    SaveGame::LocalSettings().askedUserToEnableNotifications = false;
    // Open() is no use here, because the blocker does not lift before the question is answered.
    ui().screenManager->PushScreen<FrontScreen>();
    StepSeconds(2);
    EXPECT_TRUE(IsShown(Strings::Get("NOTIFICATION_POPUP_TITLE")));
    const auto screen = FindComponent<FrontScreen>();
    EXPECT_TRUE(screen->_blocker->activeSelf()) << "the sequence waits for the answer";
    // A refusal counts as an answer too: the setting is stored, and the sequence below does not
    // ask again.
    Tap("No");
    StepSeconds(1);
    EXPECT_FALSE(screen->_blocker->activeSelf());
    EXPECT_TRUE(SaveGame::LocalSettings().askedUserToEnableNotifications);
    screen->StartCelebrationSequence(model().Rewards);
    StepSeconds(1);
    EXPECT_FALSE(IsShown(Strings::Get("NOTIFICATION_POPUP_TITLE")));
}

TEST_F(FrontScreenTest, ChargesBoughtTapByTapGoInOneBatchTwoSecondsAfterTheLast) {
    // The model and the record start with the same gold, so the purchase can be paid for on both
    // sides.
    model().currency[gold] = record().Wallet[dto::Common::CurrencyType::Gold] = 100'000;
    FrontScreen& screen = Open();
    const int stock = model().Consumables.at(mana);
    Tap("ManaCharges");
    StepSeconds(0.5);
    // The taps are about 0.2 seconds apart, well inside the two-second wait, so they gather in one
    // batch.
    for (int tap = 0; tap < 3; ++tap) {
        Tap("ManaPrice");
        StepSeconds(0.2);
    }
    EXPECT_EQ(profile().UnpurchasedManaCharges, 3);
    // The menu already counts the charges and takes the gold while the purchase is still to be
    // sent.
    EXPECT_EQ(screen._regular->manaAmountLabel->Value, stock + 3);
    EXPECT_EQ(screen._coinsAmountLabel->Value, model().currency.at(gold));
    EXPECT_LT(model().currency.at(gold), 100'000);

    // About 1.7 seconds have now passed since the last tap but more than 2.1 since the first. A
    // wait counted from the first tap would have sent the batch already.
    StepSeconds(1.5);
    EXPECT_EQ(profile().UnpurchasedManaCharges, 3) << "the last tap restarted the wait";
    // Once the wait is over all three charges arrive in the record together, and the count of
    // unsent ones goes back to zero.
    Await([&] { return record().ManaCharges > stock; });
    EXPECT_EQ(record().ManaCharges, stock + 3);
    EXPECT_EQ(profile().UnpurchasedManaCharges, 0);
    EXPECT_TRUE(StepUntil([&] { return screen._regular->expandManaButton->factor() == 0; }));
}

TEST_F(FrontScreenTest, TheSideColumnsKeepClearOfCutOutsAndAPriceShowsOnlyOnItsOpenPanel) {
    const float left = 80, right = 48;
    // The safe area starts 80 pixels in and loses both insets from its width, so a screen 1920
    // wide keeps 1792. It is set before Open(), so the columns are placed by it from the start.
    Screen::SetSafeArea({left, 0, Screen::size().x - left - right, Screen::size().y});
    Open();
    StepSeconds(1.5);
    const Ref<Transform> leftColumn = GameObject::Find("LeftColumn")->transform();
    const Ref<Transform> rightColumn = GameObject::Find("RightColumn")->transform();
    const Ref<WidgetRoot> root = leftColumn->gameObject()->GetComponentInParent<WidgetRoot>();
    // Layout units per screen pixel, at most 1. A manual width of 960 on a screen 1920 wide gives
    // 0.5, which puts the left column at 80 / 2 * 0.5 = 20 and the right one at -48 * 0.5 = -24.
    const float units = std::min(1.0f, float(root->manualWidth) / Screen::size().x);
    // The left side moves by half its inset, as the bar of a notch leaves room beside it.
    EXPECT_FLOAT_EQ(leftColumn->localPosition().x, left / 2 * units);
    EXPECT_FLOAT_EQ(rightColumn->localPosition().x, -right * units);

    const Ref<GameObject> price = rightColumn->FindDescendant("ManaPrice")->gameObject();
    EXPECT_FALSE(price->activeSelf());
    Tap("ManaCharges");
    StepSeconds(0.5);
    EXPECT_TRUE(price->activeSelf());
    // A second tap on the same button closes the panel, and the price has to go with it.
    Tap("ManaCharges");
    StepSeconds(0.5);
    EXPECT_FALSE(price->activeSelf());
}

TEST_F(FrontScreenTest, APlayLockCountsDownAndLiftsByItself) {
    FrontScreen& screen = Open();
    const RegularFrontScreenUI& hero = *screen._regular;
    // 95 seconds are one minute and 35, and 65 show that the seconds are padded to two digits.
    for (const auto& [seconds, text] : {std::pair{95, "1 : 35"}, std::pair{65, "1 : 05"}}) {
        model().CurrentlyPlaying = DateTime::Now() + TimeSpan::FromSeconds(seconds);
        // Called directly, so the label is read for this lock without waiting for the menu to
        // check by itself.
        screen._regular->CheckIfCanPlay();
        EXPECT_FALSE(hero.playButton->activeSelf());
        EXPECT_EQ(hero.blockedPlayLabel->text, text);
    }
    // One second more than the 65 of the last lock. After it the test makes no call of its own, so
    // the menu has to notice the end of the lock while it is stepped.
    PassTime(TimeSpan::FromSeconds(66));
    Step(2);
    EXPECT_TRUE(hero.playButton->activeSelf());
    EXPECT_FALSE(hero.blockedPlayButton->activeSelf());
}

}  // namespace
}  // namespace gorath
