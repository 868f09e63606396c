#include "base/text/Format.h"
#include "engine/widgets/Button.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/deck/DeckInfoCells.h"
#include "screens/deck/UpgradeAncientPopup.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "support/game/ErrorPopups.h"
#include "tests/screens/deck/DeckFixture.h"

namespace gorath {
namespace {

constexpr auto gold = GameCurrencyConstants::Gold;

class DeckAncientsTest : public DeckFixture {
protected:
    /// Gives the player this much of an ancient unit, and gold, as the service has them.
    void Grant(int id, int level, int tokens, int wallet = 100'000) {
        record().AncientUnits[id] = {.AncientTokens = tokens, .UpgradeLevel = level};
        record().Wallet[dto::Common::CurrencyType::Gold] = wallet;
        ASSERT_EQ(Call(&LocalPlayerManager::LoadUser), DownloadResult::Success);
    }

    static const AncientUnitSelection& Selection(int id) {
        for (const auto& [unit, selection] : model().AncientUnitSelections)
            if (selection.unit->unitData->ID == id) return selection;
        throw std::out_of_range("no such ancient unit");
    }

    /// Opens the info row of an ancient unit as the unlock notice does, and returns it.
    AncientInfoCell& OpenRow(UnitOrSpellSelectPopup& popup, int id) {
        Ref<AncientListCell> row;
        popup.ancients()->OpenAncientElement(*Selection(id).unit,
                                             [&](AncientListCell* shown) { row = shown; });
        StepSeconds(1);
        if (!row) throw std::runtime_error("the row has not opened");
        return *row->infoCell().As<AncientInfoCell>();
    }

    /// Taps the info row's button, and waits for what it leads to.
    void TapBuy(AncientInfoCell& info) {
        TapObject(*info._purchaseBtn->gameObject());
        Await([] { return !popups().isBlocking(); });
        Step(5);
    }
};

TEST_F(DeckAncientsTest, AnAffordableUnlockIsShownByTheNoticeAndBoughtWithoutTheUpgradePopup) {
    Grant(27, 0, 10);
    const int wallet = record().Wallet.at(dto::Common::CurrencyType::Gold);
    UnitOrSpellSelectPopup& popup = Open();
    EXPECT_EQ(popup.tabGroup().SelectedButton(), popup.tab(2));
    ASSERT_TRUE(IsShown(Strings::Get("UNLOCK_ANCIENT_HANDHOLDING_POPUP_TITLE")));
    Tap("Ok");
    StepSeconds(1);
    EXPECT_FALSE(popups().isBlocking());
    const AncientListCell* row = nullptr;
    for (const Ref<DeckListCell>& view : Rows(*popup.ancients()))
        if (view->container() && view->container()->Expanded)
            row = view.As<AncientListCell>().get();
    if (row == nullptr) FAIL() << "the notice opens the unit's row";
    const auto& shown = dynamic_cast<const AncientCellObject&>(*row->container()->Current());
    EXPECT_EQ(shown.Id(), 27);
    EXPECT_TRUE(IsShown(Strings::Get("ANCIENT_INFO_CELL_BUTTON_UNLOCK")));
    const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
    ASSERT_TRUE(highlight) << "the unit and its info are lifted above the dimmer";
    EXPECT_TRUE(row->infoCell()->transform()->IsChildOf(highlight->transform().get()));
    const auto lifted = highlight->GetComponentsInChildren<AncientCell>();
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0]->item()->Id(), 27);

    // A tap on the highlighted icon itself must not fold the row away from under the highlight.
    TapObject(*lifted[0]->expandButton->gameObject());
    StepSeconds(1);
    EXPECT_TRUE(row->container()->Expanded);
    EXPECT_TRUE(row->infoCell()->transform()->IsChildOf(highlight->transform().get()));

    TapBuy(*row->infoCell().As<AncientInfoCell>());
    EXPECT_FALSE(FindComponent<UITutorialHighlight>()) << "the purchase closes the highlight";
    EXPECT_FALSE(FindComponent<UpgradeAncientPopup>()) << "an unlock needs no popup";
    EXPECT_EQ(Selection(27).UpgradeLevel, 1);
    EXPECT_EQ(record().AncientUnits.at(27).UpgradeLevel, 1);
    EXPECT_EQ(record().Wallet.at(dto::Common::CurrencyType::Gold), wallet - 200);
    EXPECT_GE(celebrations, 2) << "the menu celebrates what the purchase brought";
    EXPECT_FALSE(IsShown(Strings::Get("UNLOCK_ANCIENT_HANDHOLDING_POPUP_TITLE")));
}

TEST_F(DeckAncientsTest, TheNoticesHighlightFollowsItsUnitWhenTheListIsRebuiltUnderIt) {
    Grant(27, 0, 10);
    UnitOrSpellSelectPopup& popup = Open();
    Tap("Ok");
    StepSeconds(1);
    ASSERT_TRUE(FindComponent<UITutorialHighlight>());
    // As a reply of the service that brings the player anew does, while the highlight is up.
    profile().FireOnAncientPropertiesChanged();
    StepSeconds(1);
    const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
    ASSERT_TRUE(highlight);
    std::vector<Ref<DeckListCell>> open;
    for (const Ref<DeckListCell>& view : Rows(*popup.ancients()))
        if (view->container() && view->container()->Expanded) open.push_back(view);
    ASSERT_EQ(open.size(), 1u) << "the unit's new row is open";
    const Ref<DeckInfoCell> info = open[0]->infoCell();
    EXPECT_TRUE(info->transform()->IsChildOf(highlight->transform().get()))
        << "the highlight holds the new row, not the one that was replaced";
    for (const UITutorialHighlight::ObjectToShow& lifted : highlight->lifted()) {
        ASSERT_TRUE(lifted.objectToShow);
        EXPECT_TRUE(lifted.objectToShow->gameObject()->activeInHierarchy());
    }

    TapBuy(*info.As<AncientInfoCell>());
    EXPECT_EQ(Selection(27).UpgradeLevel, 1);
    EXPECT_FALSE(FindComponent<UITutorialHighlight>());
}

TEST_F(DeckAncientsTest, AnAncientIsUpgradedThroughThePopupToItsLastLevel) {
    Grant(23, 1, 1000);
    UnitOrSpellSelectPopup& popup = Open();
    const int steps = static_cast<int>(Selection(23).unit->metaData.upgrades.size());
    for (int level = 1; level < steps; ++level) {
        SCOPED_TRACE(level);
        TapBuy(OpenRow(popup, 23));
        const Ref<UpgradeAncientPopup> upgrade = FindComponent<UpgradeAncientPopup>();
        ASSERT_TRUE(upgrade);
        EXPECT_TRUE(IsShown(Format(Strings::Get("UPGRADE_ANCIENT_POPUP_TITLE"), level + 1)));
        EXPECT_TRUE(upgrade->currentUnit()) << "the unit's model stands in the popup";
        Tap("Body/Buy");
        Await([] { return !popups().isBlocking(); });
        StepSeconds(2);
        EXPECT_EQ(Selection(23).UpgradeLevel, level + 1);
        EXPECT_TRUE(
            IsShown(Format(Strings::Get("UPGRADE_ANCIENT_POPUP_TITLE_UPGRADED"), level + 1)));
        Tap("Body/Skip");
        StepSeconds(1);
        EXPECT_FALSE(upgrade->currentUnit());
    }
    AncientInfoCell& info = OpenRow(popup, 23);
    EXPECT_TRUE(IsShown(Strings::Get("ANCIENT_INFO_CELL_BUTTON_MAX_LEVEL")));
    EXPECT_FALSE(info._purchaseBtn->gameObject()->activeSelf());
    EXPECT_FALSE(info._disabledBtn->isInteractable()) << "nothing is left to buy";
    EXPECT_EQ(std::ssize(info._levelIndicators), steps);
}

TEST_F(DeckAncientsTest, TooFewTokensLeadToANoticeInsteadOfAPurchase) {
    Grant(27, 0, 3);
    UnitOrSpellSelectPopup& popup = Open();
    AncientInfoCell& info = OpenRow(popup, 27);
    EXPECT_FALSE(info._purchaseBtn->gameObject()->activeSelf());
    TapObject(*info._disabledBtn->gameObject());
    EXPECT_TRUE(IsShown(Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_TITLE")));
    Tap("Ok");
    Step(5);
    EXPECT_FALSE(IsShown(Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_TITLE")));
    EXPECT_EQ(Selection(27).UpgradeLevel, 0);
}

TEST_F(DeckAncientsTest, TheUpgradePopupOfAUnitWithoutAModelLiftsItsBlocker) {
    Grant(23, 1, 1000);
    UnitOrSpellSelectPopup& popup = Open();
    AncientInfoCell& info = OpenRow(popup, 23);
    // For as long as the popup opens, a hero whose pack has no models at all.
    const std::shared_ptr<Gorath> hero = model().SelectedGorath->Gorath;
    model().SelectedGorath->Gorath = std::make_shared<Gorath>();
    TapBuy(info);
    model().SelectedGorath->Gorath = hero;
    const Ref<UpgradeAncientPopup> upgrade = FindComponent<UpgradeAncientPopup>();
    ASSERT_TRUE(upgrade);
    EXPECT_FALSE(popups().isBlocking());
    EXPECT_FALSE(upgrade->currentUnit());
    upgrade->HideWithAction();
    StepSeconds(1);
    EXPECT_FALSE(upgrade->gameObject()->activeInHierarchy()) << "and it closes";
}

/// What the service may answer besides success, with the popup that says so.
struct Refusal {
    DownloadResult result;
    const char* title;
};

TEST_F(DeckAncientsTest, AFailedUnlockOrUpgradeLiftsTheBlockerAndLeavesTheProfile) {
    Grant(27, 0, 10);
    Grant(23, 2, 100);
    UnitOrSpellSelectPopup& popup = Open();
    Popup::ClosePopups();
    popups().ClearStack(false);
    for (const Refusal& refusal :
         {Refusal{DownloadResult::TimedOut, "SERVER_TIMEOUT"},
          Refusal{DownloadResult::CouldNotConnectServer, "SERVER_COULD_NOT_CONNECT"},
          Refusal{DownloadResult::Failure.WithCode(-1), "PURCHASE_CANCELED_ERROR"},
          Refusal{DownloadResult::Failure.WithCode(-2), ""},
          Refusal{DownloadResult::Failure.WithCode(500), "SERVER_ERROR"},
          Refusal{DownloadResult::UpdateTheApp, "SERVER_UPDATE_APP"},
          Refusal{DownloadResult::ServerRunningOldVersion, "SERVER_RUNNING_OLD_VERION"}}) {
        for (const int id : {27, 23}) {
            SCOPED_TRACE(refusal.title + std::string(" ") + std::to_string(id));
            const int level = Selection(id).UpgradeLevel;
            const int wallet = model().currency.at(gold);
            const auto server = Refuse(refusal.result);
            popup.ancients()->PurchaseAncientUpgrade(Selection(id));
            StepSeconds(1);
            EXPECT_EQ(PopupText("Title"), *refusal.title ? Strings::Get(refusal.title) : "");
            EXPECT_FALSE(popups().isBlocking()) << "the popup can be answered";
            EXPECT_EQ(Selection(id).UpgradeLevel, level);
            EXPECT_EQ(model().currency.at(gold), wallet);
            if (refusal.result == DownloadResult::TimedOut ||
                refusal.result == DownloadResult::CouldNotConnectServer) {
                // The first request may have been booked: no Retry, which would buy again.
                EXPECT_EQ(PopupText("Label"), Strings::Get("POPUP_OK"));
                Tap("Ok");
                StepSeconds(1);
                EXPECT_EQ(server->calls, 1) << "nothing is asked again";
            }
            Popup::ClosePopups();
            popups().ClearStack(false);
            Step(2);
        }
    }
}

TEST_F(DeckAncientsTest, TheOfflineServicesTestResultFailsAPurchaseAndLeavesTheProfile) {
    Grant(23, 2, 100);
    UnitOrSpellSelectPopup& popup = Open();
    Popup::ClosePopups();
    popups().ClearStack(false);
    const int wallet = model().currency.at(gold);
    service->SetTestDownloadResult(DownloadResult::CouldNotConnectServer);
    popup.ancients()->PurchaseAncientUpgrade(Selection(23));
    StepSeconds(1);
    EXPECT_EQ(PopupText("Title"), Strings::Get("SERVER_COULD_NOT_CONNECT"));
    EXPECT_FALSE(popups().isBlocking());
    EXPECT_EQ(Selection(23).UpgradeLevel, 2);
    EXPECT_EQ(record().AncientUnits.at(23).UpgradeLevel, 2);
    EXPECT_EQ(model().currency.at(gold), wallet);

    service->SetTestDownloadResult(DownloadResult::Success);
    Tap("Ok");
    StepSeconds(1);
    EXPECT_EQ(Selection(23).UpgradeLevel, 2) << "the button only closes the popup";
    popup.ancients()->PurchaseAncientUpgrade(Selection(23));
    Await([] { return !popups().isBlocking(); });
    StepSeconds(1);
    EXPECT_EQ(Selection(23).UpgradeLevel, 3) << "buying again buys once the service answers";
}

}  // namespace
}  // namespace gorath
