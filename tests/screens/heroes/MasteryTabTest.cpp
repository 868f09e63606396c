/*
 * Checks the Mastery tab of the info panel: what it shows for an outfit's island in each state,
 * and what claiming, buying and a refused unlock do to it. The fixture opens the hero selection
 * and keeps the screen, the active slot, its hero, the first skin and the player's info on that
 * skin. Tests change those shared objects, and the service's record where a request must succeed,
 * then have the panel redraw through SetSkinMasteryUI before reading its widgets. The unlock tests
 * click the panel's own buttons and step frames until the answer has arrived.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/text/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/heroes/UIGSInfoPanelController.h"
#include "tests/screens/heroes/HeroSelectionFixture.h"
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

/// The Mastery tab of the info panel on the selected hero, whose first skin the player owns.
class MasteryTabTest : public HeroSelectionTest {
protected:
    // The order matters: the slot comes from the opened screen, the hero from the slot, the skin
    // from the hero, and OwnedInfo() needs both hero and skin.
    void SetUp() override {
        screen = &OpenSelection();
        slot = Active(*screen);
        hero = slot->gorathData;
        skin = hero->skins[0];
        info = OwnedInfo();
        ASSERT_TRUE(info) << "the player owns the selected hero's first skin";
        // Its island is still to be earned, for the player and for the service. A first outfit
        // comes with its island, so this one is given one to earn.
        skin->islandMastery = {5, {{GameCurrencyConstants::Token, 10}}};
        info->IslandMasteryUnlocked = false;
        record().Goraths.at(hero->ID).Skins.at(skin->skinID).IslandMasteryUnlocked = false;
    }

    // Finds the player's entry for the fixture's skin by its ID, or null when the skin is not
    // owned. Tests call it again after an unlock, so they read the entry held at that moment and
    // not the `info` pointer kept from SetUp.
    std::shared_ptr<GorathSelection::GorathSkinInfo> OwnedInfo() const {
        for (const auto& owned : UIGorathSelectorController::OwnedSelection(*hero)->OwnedSkins) {
            if (owned->skin->skinID == skin->skinID) return owned;
        }
        return nullptr;
    }
    UIGSInfoPanelController& Panel() const { return *screen->infoPanelController; }
    // Activity in the hierarchy also needs every parent to be active, so a widget inside the
    // Mastery tab reads as off until OpenTab() has run.
    static bool IsOn(const Ref<GameObject>& object) { return object->activeInHierarchy(); }
    static bool IsOn(const Component& part) { return part.gameObject()->activeInHierarchy(); }
    /// Shows the Mastery tab, as a tap on it would.
    void OpenTab() {
        Panel()._btnStateHandlerMastery->GetComponent<Button>()->onClick();
        Step(1);
    }

    // Points at the screen that OpenSelection() returned by reference; the fixture does not own
    // it.
    UIGorathSelectorController* screen = nullptr;
    Ref<GorathSelectorSlotController> slot;
    const GorathData* hero = nullptr;
    std::shared_ptr<GorathSkinData> skin;
    std::shared_ptr<GorathSelection::GorathSkinInfo> info;
};

TEST_F(MasteryTabTest, TheTabShowsEachStateOfTheIsland) {
    OpenTab();
    UIGSInfoPanelController& panel = Panel();
    const auto price = [](int tokens) { return PriceList{{GameCurrencyConstants::Token, tokens}}; };
    // The first three values of a row are set on the skin and the info, the rest are what the tab
    // must show. Badge and claim are expected where progress equals the count, so 10 of 10 offers
    // the claim while 3 of 10 and 12 of 10 offer the price. Once unlocked, neither claim nor price
    // is left, just the mark.
    const struct {
        const char* name;
        int required;
        int progress;
        bool unlocked;
        bool available, badge, claim, mark;
        bool priced;
        const char* text;
    } cases[]{
        {"started", 10, 3, false, true, false, false, false, true, "ISLAND_OUTFIT_PROGRESS_INFO"},
        {"earned", 10, 10, false, true, true, true, false, false, "ISLAND_OUTFIT_PROGRESS_INFO"},
        {"past the count", 10, 12, false, true, false, false, false, true,
         "ISLAND_OUTFIT_PROGRESS_INFO"},
        {"unlocked", 10, 10, true, true, false, false, true, false, "ISLAND_OUTFIT_UNLOCKED_INFO"},
        {"no island", 0, 0, false, false, false, false, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skin->islandMastery.MatchesToUnlockMastery = c.required;
        info->Progress = c.progress;
        info->IslandMasteryUnlocked = c.unlocked;
        // Every row gets a price, so a missing price button comes from the island's state and not
        // from an empty price list.
        info->UnlockPrice = price(7);
        panel.SetSkinMasteryUI(skin, *hero);
        Step(1);
        EXPECT_EQ(IsOn(panel._availableHolder), c.available);
        EXPECT_EQ(IsOn(panel._notAvailableHolder), !c.available);
        EXPECT_EQ(IsOn(panel._masteryButtonBadge), c.badge);
        EXPECT_EQ(panel._sliderLabel->text, Format("{0} / {1}", c.progress, c.required));
        // The row without an island must stop here: its text is null, and its required count of 0
        // would make the progress below 0 / 0.
        if (!c.available) continue;
        // The bar is capped at full: 3 of 10 gives 0.3, while 12 of 10 gives 1 and not 1.2. The
        // label above keeps the raw "12 / 10".
        EXPECT_NEAR(panel._progressSlider->value(), std::min(1.0f, float(c.progress) / c.required),
                    1e-4);
        EXPECT_EQ(IsOn(*panel._buttonClaim), c.claim);
        EXPECT_EQ(IsOn(panel._buttonUnlocked), c.mark);
        const ButtonInfo& buy = panel._buttonListUnlock.List[0][0];
        EXPECT_EQ(IsOn(*buy.button), c.priced);
        // The caption of the paid unlock stands and goes with its price button.
        EXPECT_EQ(IsOn(*panel._buttonUnlockLabel), c.priced);
        if (c.priced) EXPECT_EQ(buy.priceLabel->text, "7");
        EXPECT_EQ(panel._availableText->text, Format(Strings::Get(c.text), c.required));
    }

    // A skin the player does not own counts from 0 and has no price to pay.
    const auto other = hero->skins.back();
    // The checks below need a second skin that the player does not own. The design data has to
    // provide it, so both conditions are asserted first.
    ASSERT_NE(other, skin);
    ASSERT_FALSE(UIGorathSelectorController::IsPurchased(*hero, *other));
    panel.SetSkinMasteryUI(other, *hero);
    Step(1);
    EXPECT_EQ(panel._sliderLabel->text,
              Format("0 / {0}", other->islandMastery.MatchesToUnlockMastery));
    EXPECT_FALSE(IsOn(*panel._buttonListUnlock.List[0][0].button));
    EXPECT_FALSE(IsOn(*panel._buttonClaim));

    // Hiding the panel brings it back to the Info tab.
    panel.Hide();
    Step(1);
    EXPECT_TRUE(IsOn(panel._infoContainer));
    EXPECT_FALSE(IsOn(panel._masteryContainer));
}

TEST_F(MasteryTabTest, AnEarnedIslandIsClaimedWithoutACurrencyCheck) {
    const int required = skin->islandMastery.MatchesToUnlockMastery;
    // A count of 0 stands for no island in the table above, which would leave nothing to claim.
    ASSERT_GT(required, 0);
    // Progress is set twice: in the record for the service that answers the claim, and in the info
    // for the panel that offers it. The price in the record is 0, and no wallet is filled.
    record().Goraths.at(hero->ID).Skins.at(skin->skinID).Progress = required;
    record().Goraths.at(hero->ID).Skins.at(skin->skinID).TokensToUnlockMastery = 0;
    info->Progress = required;
    OpenTab();
    Panel().SetSkinMasteryUI(skin, *hero);
    Step(1);
    ASSERT_TRUE(IsOn(*Panel()._buttonClaim));
    Panel()._buttonClaim->onClick();
    // The click sends a request, so the result is read once the blocking popup has gone, within
    // the limit of 5.
    ASSERT_TRUE(StepUntil([&] { return !ui().otherPopupManager->isBlocking(); }, 5));
    EXPECT_TRUE(OwnedInfo()->IslandMasteryUnlocked);
    EXPECT_TRUE(IsOn(Panel()._buttonUnlocked));
    EXPECT_FALSE(IsOn(*Panel()._buttonClaim));
    EXPECT_FALSE(IsOn(Panel()._masteryButtonBadge));
}

TEST_F(MasteryTabTest, AnIslandNotYetEarnedIsBoughtAtItsPrice) {
    // A reference into the record, so the assignments below change what the service holds.
    dto::Common::Skin& served = record().Goraths.at(hero->ID).Skins.at(skin->skinID);
    served.Progress = info->Progress = 1;
    served.TokensToUnlockMastery = 7;
    info->UnlockPrice = {{GameCurrencyConstants::Token, 7}};
    // Both balances start at 100, the service's and the one the client's model shows. With the
    // price of 7 the model must end at 93.
    record().Wallet[dto::Common::CurrencyType::Token] = 100;
    model().currency[token] = 100;
    OpenTab();
    Panel().SetSkinMasteryUI(skin, *hero);
    Step(1);
    const ButtonInfo& buy = Panel()._buttonListUnlock.List[0][0];
    ASSERT_TRUE(IsOn(*buy.button));
    buy.button->onClick();
    ASSERT_TRUE(StepUntil([&] { return OwnedInfo()->IslandMasteryUnlocked; }, 5));
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    EXPECT_EQ(model().currency[token], 93);
    EXPECT_TRUE(IsOn(Panel()._buttonUnlocked));
    EXPECT_FALSE(IsOn(*buy.button));
}

TEST_F(MasteryTabTest, AFailedUnlockLeavesTheIslandAndTheTabAsTheyWere) {
    // Full progress makes the panel offer the claim button, which the loop presses once per
    // refusal.
    info->Progress = skin->islandMastery.MatchesToUnlockMastery;
    OpenTab();
    Panel().SetSkinMasteryUI(skin, *hero);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        // Replaces the server with one that gives this refusal, so the click takes the normal path
        // up to the answer.
        profile().SetServer(std::make_shared<RefusingHeroServer>(refusal.result));
        Panel()._buttonClaim->onClick();
        StepSeconds(1);
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_FALSE(OwnedInfo()->IslandMasteryUnlocked);
        // The claim button has to stay, both for the player to try again and for the next round of
        // this loop to press.
        EXPECT_TRUE(IsOn(*Panel()._buttonClaim));
        // Closed before the next round, so that the next title read belongs to the next refusal.
        Popup::ClosePopups();
        StepSeconds(0.5);
    }
    // The carousel still answers.
    EXPECT_TRUE(screen->isInteractable);
    const auto& slots = Carousel(*screen).slotControllers;
    // Picks whichever end of the row is not the active slot, so the click has somewhere to go.
    // This needs at least two slots.
    const auto other = slots.front() == slot ? slots.back() : slots.front();
    screen->ClickPageDot(*other->gorathData);
    StepSeconds(1.5);
    EXPECT_EQ(Active(*screen), other);
}

}  // namespace
}  // namespace gorath
