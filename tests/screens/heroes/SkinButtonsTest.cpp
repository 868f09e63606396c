/*
 * Checks the skin buttons of the hero selection, together with the page dots and the price button
 * that share its screen. Most tests open the selection, take the active slot and the button
 * manager from it, act through the same click handlers the player would reach, and step time so
 * that fades, slides and model loads can finish. Purchases need the service's wallet and the
 * client's model set to the same amount first. The button manager builds its buttons anew for the
 * centred hero, so tests that compare before and after keep their own copy of the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteWidget.h"
#include "screens/heroes/UIGSInfoPanelController.h"
#include "screens/heroes/UIGSPageDotController.h"
#include "screens/heroes/UIGSPageDotManager.h"
#include "screens/heroes/UIGorathSkinSelectorButtonController.h"
#include "screens/heroes/UIGorathSkinSelectorButtonManager.h"
#include "tests/screens/heroes/HeroSelectionFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using Buttons = std::vector<Ref<UIGorathSkinSelectorButtonController>>;

class SkinButtonsTest : public HeroSelectionTest {
protected:
    static UIGorathSkinSelectorButtonManager& Skins(UIGorathSelectorController& screen) {
        return *screen.skinSelector;
    }
    // Reads the widget on the part's own object, so the part must have one beside it.
    static float Alpha(const Component& part) { return part.GetComponent<Widget>()->alpha(); }
    /// The index of the one button whose frame is lit; -1 for none or several.
    static int Framed(const Buttons& buttons) {
        int framed = -1;
        for (int i = 0; i < std::ssize(buttons); ++i) {
            // Half alpha is the line between lit and unlit, so a frame need not have finished
            // fading. Alphas 0, 1, 0 give index 1, while 1, 0, 1 give -1 at the second lit frame.
            if (buttons[i]->selectedFrameSprite->color.a < 0.5f) continue;
            if (framed >= 0) return -1;
            framed = i;
        }
        return framed;
    }
};

TEST_F(SkinButtonsTest, SortingBySortIndexKeepsTheOrderOfEqualIndices) {
    const auto skin = [](int id, int index) {
        auto data = std::make_shared<GorathSkinData>();
        data->skinID = id;
        data->selectorSortIndex = index;
        return data;
    };
    // In the second case skins 1 and 3 share index 0, and skins 0 and 2 share index 1. Each pair
    // keeps its input order, which gives 1, 3, 0, 2. A sort that is not stable could swap them.
    // The empty list must come back empty.
    const struct {
        std::vector<std::pair<int, int>> skins;  // id, sort index
        std::vector<int> ids;
    } cases[]{
        {{{0, 2}, {1, 0}, {2, 1}}, {1, 2, 0}},
        {{{0, 1}, {1, 0}, {2, 1}, {3, 0}}, {1, 3, 0, 2}},
        {{{5, 0}}, {5}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<GorathSkinData>> skins;
        for (const auto& [id, index] : c.skins) skins.push_back(skin(id, index));
        std::vector<int> ids;
        for (const auto& sorted : UIGorathSkinSelectorButtonManager::SortSkinsByIndex(skins)) {
            ids.push_back(sorted->skinID);
        }
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(SkinButtonsTest, EachCentredHeroGetsItsOwnHiddenButtonsWhichTheToggleShows) {
    UIGorathSelectorController& screen = OpenSelection();
    UIGorathSkinSelectorButtonManager& skins = Skins(screen);
    const auto first = Active(screen);
    ASSERT_TRUE(skins.isActivated);
    EXPECT_FALSE(skins.isShown);
    ASSERT_EQ(skins.skinButtons.size(), first->gorathData->skins.size());
    // Hidden buttons exist already and are merely transparent, so their number and frames can be
    // checked before the toggle.
    for (const auto& button : skins.skinButtons) EXPECT_EQ(Alpha(*button), 0);
    EXPECT_EQ(skins.skinButtons[Framed(skins.skinButtons)]->skinData, first->shownSkin());

    screen.SkinsToggleButtonClicked();
    // Gives the fade time to end, since the check below wants an alpha of exactly 1.
    StepSeconds(0.2);
    EXPECT_TRUE(skins.isShown);
    for (const auto& button : skins.skinButtons) EXPECT_EQ(Alpha(*button), 1);
    EXPECT_TRUE(skins.backgroundSprite->gameObject()->activeSelf());

    // The row moves on: the old buttons go, and the new hero's come hidden.
    const Buttons old = skins.skinButtons;
    const auto other = GoToUnownedHero(screen);
    ASSERT_TRUE(other);
    EXPECT_FALSE(skins.isShown);
    EXPECT_FALSE(skins.backgroundSprite->gameObject()->activeSelf());
    ASSERT_EQ(skins.skinButtons.size(), other->gorathData->skins.size());
    // A Ref turns false once its object is destroyed, so the copies in `old` tell whether the
    // former buttons are really gone.
    for (const auto& button : old) EXPECT_FALSE(button) << "a button of the hero before is left";
    // Counts the grid's children as well, because a button dropped from the list could still sit
    // in the grid.
    EXPECT_EQ(skins.grid->gameObject()->children().size(), skins.skinButtons.size());
    for (const auto& button : skins.skinButtons) EXPECT_EQ(button->gorathData, other->gorathData);

    // Toggled twice, they are hidden again; with no buttons at all, the toggle does nothing.
    screen.SkinsToggleButtonClicked();
    screen.SkinsToggleButtonClicked();
    StepSeconds(0.2);
    for (const auto& button : skins.skinButtons) EXPECT_EQ(Alpha(*button), 0);
    // With the buttons taken away, the click below finds nothing to show and must leave isShown
    // false.
    skins.DeactivateSkinSelection();
    screen.SkinsToggleButtonClicked();
    EXPECT_FALSE(skins.isShown);
    // Taking the buttons away leaves the toggle's state to the next buttons, which come hidden.
    skins.ActivateSkinSelection(other);
    skins.ToggleSkinButtons(true);
    skins.DeactivateSkinSelection();
    EXPECT_TRUE(skins.isShown);

    // Made again and again, the buttons replace each other rather than pile up.
    skins.CreateButtons(other);
    skins.CreateButtons(other);
    StepSeconds(0.2);
    EXPECT_EQ(skins.skinButtons.size(), other->gorathData->skins.size());
    EXPECT_EQ(skins.grid->gameObject()->children().size(), skins.skinButtons.size());
    // Searches beyond the list and the grid, so a button that was dropped from both but still
    // exists would raise this count.
    EXPECT_EQ(FindComponents<UIGorathSkinSelectorButtonController>(true).size(),
              skins.skinButtons.size());
}

TEST_F(SkinButtonsTest, AClickShowsTheSkinAndFramesItUnlessTheModelIsBusy) {
    UIGorathSelectorController& screen = OpenSelection();
    UIGorathSkinSelectorButtonManager& skins = Skins(screen);
    const auto slot = Active(screen);
    // Two clicks on different skins follow, at indices 1 and 2.
    ASSERT_GE(skins.skinButtons.size(), 3u);
    const Buttons buttons = skins.skinButtons;

    buttons[1]->OnClick();
    // Checked without a step in between: the slot and the name label change within the click
    // itself, before the model has loaded.
    EXPECT_EQ(slot->shownSkin(), buttons[1]->skinData);
    EXPECT_EQ(screen.infoPanelController->labelGorathName->text,
              buttons[1]->skinData->localizedName());
    // Whether the model is still loading at this point depends on the load, so the check for an
    // ignored click runs just when it is.
    if (slot->modelController->meshLoadStatus() == GSModelController::LoadStatus::Loading) {
        buttons[2]->OnClick();
        EXPECT_EQ(slot->shownSkin(), buttons[1]->skinData)
            << "a click while the model loads changes nothing";
    }
    StepSeconds(0.3);
    EXPECT_EQ(Framed(buttons), 1);
    // A click during loading is ignored, so the next one has to wait until the skins are in.
    ASSERT_TRUE(StepUntil([&] { return Carousel(screen).IsSkinsLoaded(); }));
    buttons[2]->OnClick();
    StepSeconds(0.3);
    EXPECT_EQ(Framed(buttons), 2);
    EXPECT_EQ(slot->shownSkin(), buttons[2]->skinData);
}

TEST_F(SkinButtonsTest, CheckMarksFollowWhatIsOwnedAndChosen) {
    UIGorathSelectorController& screen = OpenSelection();
    const auto slot = Active(screen);
    const GorathSelection& owned = *UIGorathSelectorController::OwnedSelection(*slot->gorathData);
    for (const auto& button : Skins(screen).skinButtons) {
        SCOPED_TRACE(button->skinData->skinID);
        const bool isOwned =
            UIGorathSelectorController::IsPurchased(*slot->gorathData, *button->skinData);
        EXPECT_EQ(button->spriteCheckmark->gameObject()->activeSelf(), isOwned);
        EXPECT_EQ(button->spriteCheckmarkBackground->gameObject()->activeSelf(), isOwned);
        // The chosen skin is the one the player has selected for this hero, which need not be the
        // one on show. It gets the bright mark and the others the grey one, a name that is checked
        // even on marks that are hidden.
        const bool chosen = owned.SelectedSkinInfo->skin->skinID == button->skinData->skinID;
        EXPECT_EQ(button->spriteCheckmark->spriteName(),
                  chosen ? "slidein_checkmark" : "slidein_checkmark-grey");
    }
    // The page dots mark the owned heroes, and the selected one brightly.
    for (const auto& dot : screen.pageDotManager->pageDotControllers) {
        const GorathData& hero = *dot->slotController->gorathData;
        EXPECT_EQ(dot->checkmarkSprite->gameObject()->activeSelf(),
                  UIGorathSelectorController::IsPurchased(hero));
        // The sprite's name is checked for the selected hero alone; for the other dots the test
        // looks at visibility.
        if (UIGorathSelectorController::IsSelected(hero)) {
            EXPECT_EQ(dot->checkmarkSprite->spriteName(), "slidein_checkmark");
        }
    }
}

TEST_F(SkinButtonsTest, BuyingASkinHidesTheButtonsAndMarksItOwned) {
    UIGorathSelectorController& screen = OpenSelection();
    UIGorathSkinSelectorButtonManager& skins = Skins(screen);
    // The service's wallet and the model's balance are filled alike, so neither side finds the
    // player short of tokens.
    record().Wallet[dto::Common::CurrencyType::Token] = 100000;
    model().currency[token] = 100000;
    // A copy of the list, so the iterator found below stays valid even if the manager changes its
    // own list during the purchase.
    const Buttons buttons = skins.skinButtons;
    const auto bought = std::ranges::find_if(buttons, [&](const auto& button) {
        return !UIGorathSelectorController::IsPurchased(*button->gorathData, *button->skinData);
    });
    ASSERT_NE(bought, buttons.end()) << "the player owns every skin of the selected hero";
    // Shows the buttons first; otherwise the later check that they are hidden would hold without
    // the purchase doing anything.
    screen.SkinsToggleButtonClicked();
    (*bought)->OnClick();
    ASSERT_TRUE(StepUntil([&] { return Carousel(screen).IsSkinsLoaded(); }));
    screen.SelectButtonClicked();
    // tapToExit marks the end of a successful purchase, so the results are read after it. The test
    // with the short wallet expects it to stay false.
    ASSERT_TRUE(StepUntil([&] { return screen.tapToExit; }, 5));
    EXPECT_FALSE(skins.isShown);
    EXPECT_TRUE((*bought)->spriteCheckmark->gameObject()->activeSelf());
    EXPECT_EQ(screen.unlockedNameLabel->text, (*bought)->skinData->localizedName());
    // The buttons slide away to the left, out of the picture.
    const Ref<GameObject> leave = GameObject::Find("Leave");
    // The position is taken before the slide has run its course. Half a second later it must lie
    // 500 further left, give or take 5.
    const float before = leave->transform()->localPosition().x;
    StepSeconds(0.5);
    EXPECT_NEAR(leave->transform()->localPosition().x, before - 500, 5);
}

TEST_F(SkinButtonsTest, AWalletThatFallsShortBuysNoSkinAndLeavesTheScreenAnswering) {
    UIGorathSelectorController& screen = OpenSelection();
    // The packs on offer come from the store, set up at start-up.
    profile().InitializeInAps();
    // Both balances are emptied, so the client and the service agree that the skin cannot be paid
    // for.
    record().Wallet[dto::Common::CurrencyType::Token] = 0;
    model().currency[token] = 0;
    const Buttons buttons = Skins(screen).skinButtons;
    const auto skin = std::ranges::find_if(buttons, [&](const auto& button) {
        return !UIGorathSelectorController::IsPurchased(*button->gorathData, *button->skinData);
    });
    ASSERT_NE(skin, buttons.end());
    (*skin)->OnClick();
    ASSERT_TRUE(StepUntil([&] { return Carousel(screen).IsSkinsLoaded(); }));
    // Copies the list of owned skins before the attempt. The comparison at the end then finds any
    // entry added, removed or replaced.
    const auto owned = UIGorathSelectorController::OwnedSelection(*(*skin)->gorathData)->OwnedSkins;
    screen.SelectButtonClicked();
    EXPECT_TRUE(StepUntil([] { return !Popup::ActivePopups().empty(); }, 5))
        << "the player is offered a way to the tokens";
    Popup::ClosePopups();
    StepSeconds(1);
    // The failed purchase must release the screen: nothing blocks, no exit is offered, and input
    // is accepted again.
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    EXPECT_FALSE(screen.tapToExit);
    EXPECT_TRUE(screen.isInteractable);
    EXPECT_EQ(UIGorathSelectorController::OwnedSelection(*(*skin)->gorathData)->OwnedSkins, owned);
}

TEST_F(SkinButtonsTest, PageDotsStandForTheSlotsAndLightUpNearTheCentre) {
    UIGorathSelectorController& screen = OpenSelection();
    const auto& dots = screen.pageDotManager->pageDotControllers;
    const auto& slots = Carousel(screen).slotControllers;
    ASSERT_EQ(dots.size(), slots.size());
    // Dot i belongs to slot i. The click further down relies on this shared order.
    for (std::size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(dots[i]->slotController, slots[i]);

    // Distances from the centre, in the row's units, with the scale and glow they give.
    const Ref<Transform> row = Carousel(screen).slotParent;
    const UIGSPageDotController& dot = *dots[0];
    // The highlight falls evenly from 1 at the centre to 0 at distance 4, and the scale is 1 plus
    // 0.2 times the highlight. At 0.79 the highlight is 1 - 0.79 / 4 = 0.8025 and the scale
    // 1.1605. The glow is on at 0.79 and off at 0.8. Beyond 4, on either side, the values stay at
    // 0 and 1.
    const struct {
        float distance;
        float scale;  // of the template's normal scale
        bool glowing;
        float highlight;
    } cases[]{
        {0, 1.2f, true, 1},
        {0.79f, 1.2f - 0.2f * 0.1975f, true, 1 - 0.1975f},
        {0.8f, 1.2f - 0.2f * 0.2f, false, 0.8f},
        {4, 1, false, 0},
        {-9, 1, false, 0},
    };
    // The screen takes no input while the test places the row by hand; it is switched back before
    // the clicks.
    screen.isInteractable = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Ends any slide still running on the row, which would otherwise move it away from the
        // position set next.
        Tween::KillAll(row.get());
        // A slot's distance is the row's x plus the slot's own x, so the row goes to the distance
        // minus the slot's x. With the slot at 10 and a distance of 0.79, the row stands at -9.21.
        // Height and depth stay as they are.
        row->SetLocalPosition({c.distance - slots[0]->transform()->localPosition().x,
                               row->localPosition().y, row->localPosition().z});
        Step(1);
        EXPECT_NEAR(dot.transform()->localScale().x, c.scale * dot.pageDotScaleFactor, 1e-4);
        EXPECT_EQ(dot.glowSprite->alpha(), c.glowing ? 1 : 0);
        EXPECT_NEAR(dot.frameActiveSprite->alpha(), c.highlight, 1e-4);
    }
    screen.isInteractable = true;

    // A click on a dot brings its hero to the centre; that of the centred hero does nothing.
    const auto target = slots.back() == Active(screen) ? slots.front() : slots.back();
    // The target's index in the slots is also the index of its dot.
    dots[std::find(slots.begin(), slots.end(), target) - slots.begin()]->OnClick();
    // The active slot changes with the click, while the row needs the time below to slide there.
    EXPECT_EQ(Active(screen), target);
    StepSeconds(1.5);
    // A slot is centred when the row's x cancels the slot's own.
    EXPECT_NEAR(row->localPosition().x, -target->transform()->localPosition().x, 1e-4);
    const auto buttons = Skins(screen).skinButtons;
    screen.ClickPageDot(*target->gorathData);
    // Equal references mean the same button objects are still there; a rebuild would have put new
    // ones in their place.
    EXPECT_EQ(Skins(screen).skinButtons, buttons);
}

TEST_F(SkinButtonsTest, ThePriceButtonSlidesOutWhileDraggingAndBackWithTheNewContent) {
    UIGorathSelectorController& screen = OpenSelection();
    UIPurchaseButtonController& price = *screen.purchaseButtonController;
    // Lets the button come to rest, because the position read next is the reference for the checks
    // that follow.
    StepSeconds(0.5);
    const Vector3 shown = price.transform()->localPosition();
    EXPECT_TRUE(price.isShown);
    // Still, the screen would put its own content back in every frame.
    screen.isInteractable = false;
    price.Hide();
    StepSeconds(0.4);
    EXPECT_FALSE(price.isShown);
    // Hiding moves the button by exactly its offset, and the next Show must bring it back to the
    // same place.
    EXPECT_EQ(price.transform()->localPosition(), shown + price.offset);
    price.Show("12", true, "btn_play");
    StepSeconds(0.4);
    EXPECT_EQ(price.transform()->localPosition(), shown);
    EXPECT_TRUE(price.spriteCurrency->gameObject()->activeSelf());
    // Shown again, it only takes the new content.
    price.Show("Go", false, "blue_base");
    EXPECT_EQ(price.transform()->localPosition(), shown);
    // No time is stepped after the second Show, so an unchanged position alone could hide a slide
    // about to start. This check rules that out.
    EXPECT_FALSE(Tween::IsTweening(price.transform().get()));
    EXPECT_EQ(price.label->text, "Go");
    EXPECT_FALSE(price.spriteCurrency->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gorath
