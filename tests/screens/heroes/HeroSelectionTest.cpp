/*
 * Plays the hero selection from the main menu over the offline profile: centring heroes, prices,
 * skins, purchases, refusals by the service and leaving. The tests start from OpenSelection, which
 * returns once the carousel takes input, and change heroes with ClickPageDot followed by 1.5 s of
 * simulated time for the glide. Money is given to both the stored record and the model where a
 * purchase has to succeed. Failures come from a server that refuses calls or from a result set on
 * the offline service, and are followed by checks that the screen still answers. Screen size and
 * language outlive a screen, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetRect.h"
#include "screens/heroes/UIGSInfoPanelController.h"
#include "screens/heroes/UIGSPageDotController.h"
#include "screens/heroes/UIGSPageDotManager.h"
#include "support/ExpectedErrors.h"
#include "support/game/PlayersShapes.h"
#include "tests/screens/heroes/HeroSelectionFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

TEST_F(HeroSelectionTest, OpensOnTheSelectedHeroAndLeavesWithTheBackButton) {
    UIGorathSelectorController& screen = OpenSelection();
    // The carousel must open on the hero the profile has selected, not simply on the first slot.
    EXPECT_EQ(Active(screen)->gorathData->ID, model().SelectedGorath->Gorath->gorathData->ID);
    EXPECT_EQ(Carousel(screen).slotControllers.size(),
              StaticDataManager::instance()->GetNonDevGoraths().size());
    // The selected hero is owned, so the button offers to select and shows no price.
    EXPECT_EQ(PriceText(screen), Strings::Get("GORATH_SELECTOR_SELECT_TEXT"));
    Tap("Leave");
    // Leaving takes some frames, so both the closing and the menu's return are waited for, up to 5
    // s each.
    EXPECT_TRUE(StepUntil([] { return !FindComponent<UIGorathSelectorController>(); }, 5));
    EXPECT_TRUE(StepUntil([] { return GameObject::Find("HeroButton") != nullptr; }, 5));
}

TEST_F(HeroSelectionTest, EveryCentredHeroClearsTheInfoPanelAtThePlayersShapes) {
    UIGorathSelectorController& screen = OpenSelection();
    const Ref<WidgetRect> panel = screen.infoPanelController->GetComponent<WidgetRect>();
    ASSERT_TRUE(panel);
    // Kept so that the size can be restored between heroes and at the end.
    const int width = Screen::width(), height = Screen::height();
    for (const auto& slot : Carousel(screen).slotControllers) {
        // The loop below leaves the last shape set; going back makes each hero glide in at the
        // same size.
        Screen::SetSize(width, height);
        screen.ClickPageDot(*slot->gorathData);
        StepSeconds(1.5);
        // The measuring below goes through the model, so it has to be loaded by now.
        ASSERT_TRUE(slot->modelController);
        for (const ScreenShape& shape : playersShapes) {
            Screen::SetSize(shape.width, shape.height);
            // Gives the layout and the camera time to follow the new size before anything is
            // measured.
            Step(30);
            const float panelRight = panel->worldCorners()[2].x;
            // Starts well to the right of the panel, so that a part further left replaces it.
            float heroLeft = panelRight + 1000;
            for (const Ref<Renderer>& part :
                 slot->modelController->gameObject()->GetComponentsInChildren<Renderer>()) {
                // Takes the smallest left bound over the parts of the model, so an outstretched
                // arm or weapon counts as much as the body.
                heroLeft = std::min(heroLeft, part->bounds().min().x);
            }
            EXPECT_GT(heroLeft, panelRight)
                << slot->gorathData->localizedName() << " at " << shape.name;
        }
    }
    Screen::SetSize(width, height);
}

TEST_F(HeroSelectionTest, TheInfoPanelComesBackToTheLeftEdgeAfterTheWindowChangedSize) {
    UIGorathSelectorController& screen = OpenSelection();
    const Ref<WidgetRect> panel = screen.infoPanelController->GetComponent<WidgetRect>();
    ASSERT_TRUE(panel);
    const int width = Screen::width(), height = Screen::height();
    const auto& slots = Carousel(screen).slotControllers;
    // The jumps below use slots 0, 1 and 2.
    ASSERT_GE(slots.size(), 3u);
    for (const ScreenShape& shape : playersShapes) {
        Screen::SetSize(shape.width, shape.height);
        Step(30);
        // Measured anew for each shape while the panel is at rest; the slides that follow are
        // compared with it.
        const float left = panel->worldCorners()[0].x;
        // A jump hides the panel and slides it in again for the new hero.
        for (const auto& slot : {slots[1], slots[2], slots[0]}) {
            screen.ClickPageDot(*slot->gorathData);
            StepSeconds(1.5);
            // The slide ends on a computed position, so a thousandth of a unit is allowed.
            EXPECT_NEAR(panel->worldCorners()[0].x, left, 1e-3)
                << slot->gorathData->localizedName() << " at " << shape.name;
        }
    }
    Screen::SetSize(width, height);
}

TEST_F(HeroSelectionTest, EveryHerosFirstOutfitHasNoIslandToEarn) {
    // A hero comes with its first outfit's island, so the Mastery tab offers nothing to earn.
    UIGorathSelectorController& screen = OpenSelection();
    UIGSInfoPanelController& panel = *screen.infoPanelController;
    for (const auto& hero : StaticDataManager::instance()->GetNonDevGoraths()) {
        SCOPED_TRACE(hero->ID);
        // Fills the panel for the hero directly, so the carousel does not have to glide to each
        // one.
        panel.SetSkinMasteryUI(hero->skins.front(), *hero);
        // The two holders stand in for each other, so one must be on and the other off.
        EXPECT_TRUE(panel._notAvailableHolder->activeSelf());
        EXPECT_FALSE(panel._availableHolder->activeSelf());
    }
}

TEST_F(HeroSelectionTest, ThePriceButtonFollowsTheCentredHeroAndSkin) {
    UIGorathSelectorController& screen = OpenSelection();
    const auto slot = GoToUnownedHero(screen);
    ASSERT_TRUE(slot);
    GameCurrencyConstants currency{};
    int price = 0;
    // Writes the currency and the price into the two variables, whose starting values are just
    // placeholders.
    UIGorathSelectorController::GetPrice(slot->gorathData->prices, currency, price);
    EXPECT_EQ(PriceText(screen), std::to_string(price));
    // Only a price in tokens stands beside the token icon; a price in gold stands alone.
    EXPECT_EQ(screen.purchaseButtonController->spriteCurrency->gameObject()->activeSelf(),
              currency == token);
    // The rest needs a second skin, so a hero with a single one ends the test here.
    if (slot->gorathData->skins.size() > 1) {
        // The skins are waited for first, since the click below must be accepted.
        ASSERT_TRUE(StepUntil([&] { return Carousel(screen).IsSkinsLoaded(); }));
        ASSERT_TRUE(screen.SkinButtonClicked(*slot->gorathData, slot->gorathData->skins[1]));
        StepSeconds(0.2);
        // The button now names the hero to be unlocked, where it showed a price before.
        EXPECT_NE(PriceText(screen).find(slot->gorathData->localizedName()), std::string::npos)
            << "an unowned hero's other skins wait for the hero";
        // Tapping the button in this state must buy nothing, so the number of owned heroes is
        // compared before and after.
        const int owned = static_cast<int>(model().OwnedGoraths.size());
        screen.SelectButtonClicked();
        StepSeconds(0.5);
        EXPECT_EQ(static_cast<int>(model().OwnedGoraths.size()), owned);
        // A text that names the hero twice names it twice.
        AddDocument("text/zz_locale", R"({"GORATH_SELECTOR_UNLOCK_TO_BUY": "[gorath]: [gorath]"})");
        // Init takes in the document just added, and the language can be chosen after that.
        Strings::Init();
        Strings::SetLanguage({"zz"});
        // The label was written in the earlier language and is asked to write itself again.
        screen.UpdateConfirmButton();
        const std::string name = slot->gorathData->localizedName();
        // A replacement that stopped after the first match would leave the second [gorath] in the
        // text.
        EXPECT_EQ(PriceText(screen), name + ": " + name);
        // The language is shared by the whole program, so a test that follows would otherwise read
        // this one.
        Strings::SetLanguage(Strings::DefaultLanguage());
    }
}

TEST_F(HeroSelectionTest, BuyingAHeroCelebratesAndTheTapAfterLeaves) {
    UIGorathSelectorController& screen = OpenSelection();
    const auto slot = GoToUnownedHero(screen);
    ASSERT_TRUE(slot);
    // The same sum goes into the stored record and into the model, in both currencies, because the
    // hero's price may be in either.
    record().Wallet[dto::Common::CurrencyType::Gold] =
        record().Wallet[dto::Common::CurrencyType::Token] = 100000;
    model().currency[token] = model().currency[GameCurrencyConstants::Gold] = 100000;
    screen.SelectButtonClicked();
    // The offline service answers from a worker.
    ASSERT_TRUE(StepUntil(
        [&] {
            // Waiting inside the condition lets the worker finish before the flag is read, so the
            // test does not depend on the speed of its thread.
            ThreadPooling::WaitForWorkers();
            return screen.tapToExit;
        },
        5));
    EXPECT_TRUE(UIGorathSelectorController::IsPurchased(*slot->gorathData));
    // The carousel no longer takes input; what is left is the tap that leaves.
    EXPECT_FALSE(screen.isInteractable);
    EXPECT_FALSE(IsShown("Tap to continue")) << "not before the camera has come close";
    StepSeconds(2);
    EXPECT_TRUE(IsShown("Tap to continue")) << "the celebration tells how to leave it";
    // The dots are updated along with the purchase: the one that belongs to this slot must now
    // show its checkmark.
    for (const auto& dot : screen.pageDotManager->pageDotControllers) {
        if (dot->slotController == slot)
            EXPECT_TRUE(dot->checkmarkSprite->gameObject()->activeSelf());
    }
    // The buttons have slid away by now: a tap anywhere leaves.
    host.Tap(Screen::size() * 0.5f);
    EXPECT_TRUE(StepUntil([] { return !FindComponent<UIGorathSelectorController>(); }, 5));
}

TEST_F(HeroSelectionTest, AHeroWithoutAModelOrSkinStillLetsTheSelectionOpen) {
    std::vector<GorathData*> others;
    // The selected hero is left out, so that the screen still opens on one that is whole.
    for (GorathData* hero : StaticDataManager::instance()->GetNonDevGoraths()) {
        if (hero->ID != model().SelectedGorath->Gorath->gorathData->ID) others.push_back(hero);
    }
    ASSERT_GE(others.size(), 2u);
    // Both faults are put into the data before the screen opens, because opening it is what loads
    // the models and skins.
    others[0]->referenceName = "Nobody";
    others[1]->skins.at(0)->skinID = 40;
    // The errors are announced before the step that logs them.
    ExpectError("Cannot load gorath model: Nobody_prefab");
    ExpectError("has no skin 40");
    UIGorathSelectorController& screen = OpenSelection();
    // A skin that cannot be found must still count as dealt with, or the carousel would wait for
    // it without end.
    EXPECT_TRUE(Carousel(screen).IsSkinsLoaded());
    // Both heroes can still be centred, and the row goes on answering after them.
    for (GorathData* hero :
         {others[0], others[1], model().SelectedGorath->Gorath->gorathData.get()}) {
        screen.ClickPageDot(*hero);
        StepSeconds(1.5);
        EXPECT_EQ(Active(screen)->gorathData->ID, hero->ID);
        // The button has to come back after each jump, even for the hero without a model.
        EXPECT_TRUE(screen.purchaseButtonController->isShown);
    }
}

TEST_F(HeroSelectionTest, RefusedPurchasesAndSavesLeaveTheProfileAndTheCarouselAnswering) {
    UIGorathSelectorController& screen = OpenSelection();
    model().currency[token] = 100000;
    model().currency[GameCurrencyConstants::Gold] = 100000;
    const auto slot = GoToUnownedHero(screen);
    ASSERT_TRUE(slot);
    // Taken once before the loop, so a hero gained under any refusal shows in the turns after it
    // as well.
    const auto owned = model().OwnedGoraths.size();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        // A fresh server for each refusal, which gives its one result to every purchase and
        // selection.
        const auto server = std::make_shared<RefusingHeroServer>(refusal.result);
        profile().SetServer(server);
        screen.PurchaseGorath(slot);
        StepSeconds(1);
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        // The popup tells of the failure, while the cover that holds off input during a call must
        // be gone.
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_EQ(model().OwnedGoraths.size(), owned);
        // Closed before the next call, so that the next title read belongs to the next popup.
        Popup::ClosePopups();
        StepSeconds(0.5);
        // Saving on the hero the player owns is refused the same way, and stays on the screen.
        const int selected = model().SelectedGorath->Gorath->gorathData->ID;
        screen.SaveAndExitGorathSelection();
        StepSeconds(1);
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_EQ(model().SelectedGorath->Gorath->gorathData->ID, selected);
        Popup::ClosePopups();
        StepSeconds(0.5);
        // So are a skin's purchase and the skins' save.
        const auto skinsOwned = model().SelectedGorath->OwnedSkins.size();
        // The purchase is called directly, without the button, so the label's state plays no part.
        screen.PurchaseGorathSkin(Active(screen));
        StepSeconds(1);
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        Popup::ClosePopups();
        StepSeconds(0.5);
        EXPECT_EQ(model().SelectedGorath->OwnedSkins.size(), skinsOwned);
        // Skins that did not change are not sent, and the save goes on at once.
        const int calls = server->calls;
        bool saved = false;
        // With nothing to send, the callback must run although this server would refuse the
        // request.
        screen.SaveSkinSelections([&saved] { saved = true; });
        StepSeconds(0.5);
        EXPECT_TRUE(saved);
        EXPECT_EQ(server->calls, calls);
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        StepSeconds(0.5);
        // Asserted because the lines after go on using the reference to the screen.
        ASSERT_TRUE(FindComponent<UIGorathSelectorController>());
        EXPECT_TRUE(screen.isInteractable);
        // The carousel still answers a drag.
        Carousel(screen).Move({-2, 0, 0});
        // The release sends the row to another slot, and the jump below brings it back to the
        // unowned hero, where the next turn of the loop starts.
        Carousel(screen).Decelerate();
        StepSeconds(1.5);
        Carousel(screen).OnClickSetGorath(*slot->gorathData);
        StepSeconds(1.5);
        EXPECT_EQ(Active(screen), slot);
    }
}

TEST_F(HeroSelectionTest, AFailingServiceKeepsTheChosenSkinUnsavedAndTheScreenAnswering) {
    // A second skin of the chosen hero, owned but not worn, so that leaving has something to send.
    const GorathData& hero = *model().SelectedGorath->Gorath->gorathData;
    // One skin to wear and another to change to.
    ASSERT_GE(hero.skins.size(), 2u);
    record().Wallet[dto::Common::CurrencyType::Token] = model().currency[token] = 100000;
    // Bought while the service still answers, before the screen opens and the failures begin.
    ASSERT_EQ(Call(&LocalPlayerManager::PurchaseOutfit, hero, *hero.skins[1], token),
              DownloadResult::Success);
    const int worn = model().SelectedGorath->SelectedSkinInfo->skin->skinID;
    // Takes whichever of the first two skins is not worn, so the test holds whether or not buying
    // a skin also puts it on.
    const auto other = hero.skins[worn == hero.skins[0]->skinID ? 1 : 0];
    UIGorathSelectorController& screen = OpenSelection();
    // The skin is now shown on the hero but not saved, which gives leaving something to send.
    ASSERT_TRUE(screen.SkinButtonClicked(*Active(screen)->gorathData, other));
    StepSeconds(0.5);

    // Here a plain Failure leads to the general server error; the table of refusals gives its
    // failures a code.
    const std::pair<DownloadResult, const char*> failures[]{
        {DownloadResult::TimedOut, "SERVER_TIMEOUT"},
        {DownloadResult::CouldNotConnectServer, "SERVER_COULD_NOT_CONNECT"},
        {DownloadResult::Failure, "SERVER_ERROR"},
        {DownloadResult::UpdateTheApp, "SERVER_UPDATE_APP"},
        {DownloadResult::ServerRunningOldVersion, "SERVER_RUNNING_OLD_VERION"},
    };
    for (const auto& [result, title] : failures) {
        SCOPED_TRACE(title);
        // Set on the offline service itself, so the request takes its usual way and fails at the
        // end of it.
        service->SetTestDownloadResult(result);
        screen.SaveAndExitGorathSelection();
        StepSeconds(2);
        EXPECT_EQ(PopupText("Title"), Strings::Get(title));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        // The profile keeps the worn skin, while the carousel goes on showing the chosen one, so
        // the player can try again without choosing anew.
        EXPECT_EQ(model().SelectedGorath->SelectedSkinInfo->skin->skinID, worn);
        Popup::ClosePopups();
        StepSeconds(0.5);
        ASSERT_TRUE(FindComponent<UIGorathSelectorController>());
        EXPECT_TRUE(screen.isInteractable);
        EXPECT_EQ(Active(screen)->shownSkin(), other);
    }
    // Once the service answers again, the same tap saves the skin and leaves.
    service->SetTestDownloadResult(DownloadResult::Success);
    // The skin is not clicked again: what is saved is the choice that outlasted the five failures.
    screen.SaveAndExitGorathSelection();
    EXPECT_TRUE(StepUntil([] { return !FindComponent<UIGorathSelectorController>(); }, 5));
    EXPECT_EQ(model().SelectedGorath->SelectedSkinInfo->skin->skinID, other->skinID);
}

}  // namespace
}  // namespace gorath
