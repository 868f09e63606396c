/*
 * Runs the list of currency packs from the fetch to the purchase. Show asks for the products, and
 * both the reply and the profile's change signal lead to SetListContent, which rebuilds the rows
 * that the adapter turns into cells. A click on a pack travels back through the adapter's action
 * to Buy. Fetching, buying and settling each raise the interface's blocker before the request and
 * lift it in the reply. Init must come before the rest, since it creates the adapter and connects
 * the handlers.
 */
#include "screens/shop/list/ShopCurrencyContainer.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "platform/sdk/EventSdk.h"
#include "screens/shop/list/ShopCurrencyCells.h"
#include "service/DownloadResult.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

using Adapter = ShopCurrencyContainer::CurrencyListAdapter;
using Pack = ShopProducts::CurrencyPack;

// Expects the interface to be there, so it suits calls that start a request; replies use
// HideBlocker, which checks first.
OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

/// The store's replies may come after the shop has gone; the blocker that they lift is the
/// interface's, which outlives it.
void HideBlocker() {
    if (const Ref<UIController> ui = UIController::instance(); ui && ui->otherPopupManager) {
        ui->otherPopupManager->ActivateBlocker(false);
    }
}

// Exactly one currency: a pack of gold and tokens matches neither and is left for the mixed group.
bool PaysOnly(const Pack& pack, GameCurrencyConstants currency) {
    return pack.currencyRewards.size() == 1 && pack.currencyRewards.contains(currency);
}

}  // namespace

void ShopCurrencyContainer::Describe(Fields<ShopCurrencyContainer>& fields) {
    fields.Base<Component>();
    fields.Add("_featuredListView", &ShopCurrencyContainer::_featuredListView);
    fields.Add("_currencyCell", &ShopCurrencyContainer::_currencyCell);
    fields.Add("_textCurrencyCell", &ShopCurrencyContainer::_textCurrencyCell);
    fields.Add("_refresh", &ShopCurrencyContainer::_refresh);
    fields.Add("_refreshButton", &ShopCurrencyContainer::_refreshButton);
    fields.Add("_refreshTitle", &ShopCurrencyContainer::_refreshTitle);
    fields.Add("_refreshMessage", &ShopCurrencyContainer::_refreshMessage);
    fields.Add("_refreshButtonLabel", &ShopCurrencyContainer::_refreshButtonLabel);
    fields.Add("_retryFailedButton", &ShopCurrencyContainer::_retryFailedButton);
    fields.Add("_retryFailedLabel", &ShopCurrencyContainer::_retryFailedLabel);
}
GORATH_REGISTER(ShopCurrencyContainer);

// The rows stay in the container's vector, which the adapter reads. Whoever changes that vector
// must notify the adapter afterwards.
Adapter::CurrencyListAdapter(std::vector<Row>& rows, Ref<GameObject> currencyCell,
                             Ref<GameObject> textCell, Ref<ScrollView> list,
                             Action<const CurrencyCellObject&> buy)
    : ListAdapter(rows),
      currencyCellPrefab(std::move(currencyCell)),
      textCellPrefab(std::move(textCell)),
      listView(std::move(list)),
      onBuy(std::move(buy)) {}

// Whatever is not a text row counts as a pack. GetContainer relies on this answer for its static
// casts, so a new kind of row needs its own case in both places.
int Adapter::GetModelType(int index) const {
    return dynamic_cast<const TextCellObject*>(GetItem(index).get()) ? TEXT_CELL : CURRENCY_CELL;
}

// Builds a row when none is handed in and otherwise refills the given one. A reused container must
// have been made for the same model type, because its tag is read as the component that suits the
// new data.
std::shared_ptr<Container> Adapter::GetContainer(std::shared_ptr<Container> container,
                                                 int dataIndex, bool) {
    const Row& row = GetItem(dataIndex);
    const bool isHeader = GetModelType(dataIndex) == TEXT_CELL;
    if (!container) {
        container =
            std::make_shared<Container>((isHeader ? textCellPrefab : currencyCellPrefab).get());
        // The width is taken only at creation, and its fraction is dropped: a panel of 719.6 gives
        // 719.
        container->model->GetComponent<Widget>()->SetWidth(
            static_cast<int>(listView->rootPanel()->width()));
        if (isHeader) {
            container->tag = container->model->GetComponent<TextCellShop>();
        } else {
            const Ref<ShopCurrencyCell> cell = container->model->GetComponent<ShopCurrencyCell>();
            cell->Init(onBuy);
            container->tag = cell;
        }
    }
    if (isHeader) {
        container->tag.As<TextCellShop>()->InitCell(static_cast<const TextCellObject&>(*row));
    } else {
        // The cell shares the row instead of copying it, so a click reports the same record that
        // the list holds.
        container->tag.As<ShopCurrencyCell>()->SetCell(
            std::static_pointer_cast<CurrencyCellObject>(row));
    }
    return container;
}

void ShopCurrencyContainer::Init() {
    // The rows take their width from this panel, so its anchors have to be up to date before the
    // first row is made.
    _featuredListView->rootPanel()->UpdateAnchors();
    _adapter = std::make_unique<CurrencyListAdapter>(
        _contentList, _currencyCell, _textCurrencyCell, _featuredListView,
        [this](const CurrencyCellObject& record) { Buy(record); });
    _featuredListView->SetAdapter(_adapter.get());
    _refreshButton->GetComponent<Button>()->onClick.Connect(this,
                                                            [this] { RefreshProducts(true); });
    _retryFailedButton->GetComponentInChildren<Button>()->onClick.Connect(
        this, [this] { SettleUnfinished(); });
    _refresh->SetActive(false);
    _retryFailedButton->SetActive(false);
    // Connected for as long as this container lives.
    GameManager::PlayerProfile().OnProductListChanged.Connect(
        this, &ShopCurrencyContainer::SetListContent);
    _refreshTitle->text = Strings::Get("IAP_SHOP_RETRY_TITLE");
    _refreshMessage->text = Strings::Get("IAP_SHOP_RETRY_MESSAGE");
    _refreshButtonLabel->text = Strings::Get("IAP_SHOP_RETRY");
}

void ShopCurrencyContainer::Show(Action<> CheckCelebrationFlow) {
    // Kept for later: it runs after a successful purchase or once the unfinished ones have been
    // handled.
    OnCelebrationFlowCheck = std::move(CheckCelebrationFlow);
    _featuredListView->rootPanel()->UpdateAnchors();
    RefreshProducts(false);
    // An inactive container still refreshes its products but logs no screen view.
    if (isActiveAndEnabled()) EventSdk::attribution().LogEvent("UI Currency Screen");
}

void ShopCurrencyContainer::RefreshProducts(bool bypassExpire) {
    Popups().ActivateBlocker(true);
    // Retain keeps the object's memory valid until the reply, and isDestroyed then tells whether
    // it may still be used. Buy and SettleUnfinished follow the same pattern.
    GameManager::PlayerProfile().FetchProducts(
        [self = Retain(this)](const DownloadResult& result, const ShopProducts& products) {
            // Lifted before the result is looked at, so a failed fetch cannot leave the interface
            // blocked. On failure the rows stay as they were.
            HideBlocker();
            result.Validate({.success = [&] {
                if (self->isDestroyed()) return;
                self->SetListContent(products, GameManager::PlayerProfile().UnfinishedPurchases());
            }});
        },
        bypassExpire);
}

// Ends in one of three states: the settle button, the refresh panel or the list of packs.
// Unfinished purchases are tested first, so they win even when no packs came.
void ShopCurrencyContainer::SetListContent(const ShopProducts& products,
                                           const std::vector<Purchase>& failedPruchases) {
    // Emptied and notified up front, so that the early returns below leave no old packs on screen.
    _contentList.clear();
    _adapter->NotifyDataSetChanged(0);
    _refresh->SetActive(false);
    _retryFailedButton->SetActive(false);
    if (!failedPruchases.empty()) {
        _retryFailedButton->SetActive(true);
        return;
    }
    if (products.CurrencyPacks.empty()) {
        _refresh->SetActive(true);
        return;
    }
    const LocalPlayer& player = *GameManager::PlayerProfile().Model;
    const auto header = [this](std::string text) {
        auto row = std::make_shared<TextCellObject>();
        row->Text = std::move(text);
        _contentList.push_back(std::move(row));
    };
    const auto packRow = [this](const std::shared_ptr<Pack>& pack, bool ads) {
        auto row = std::make_shared<CurrencyCellObject>();
        row->product = pack;
        row->adsEnabled = ads;
        _contentList.push_back(std::move(row));
    };
    // Needs the test flag to be both present and true, and a player who has not bought anything
    // yet. It is worked out once, so a group's header and its rows always agree.
    const bool removesAds = player.abTests.contains("ab_purchase_removes_ads") &&
                            player.abTests.at("ab_purchase_removes_ads") &&
                            !player.MadeAnyInAppPurhcase;
    // The order of the currency types sets the order of the groups; within a group the packs keep
    // the order in which they came.
    for (const GameCurrencyConstants currency : LocalPlayer::GameCurrencyTypes) {
        // Packs of tokens alone stay hidden until the tutorial is done.
        if (currency == GameCurrencyConstants::Token && !player.TutorialCompleted) continue;
        std::vector<std::shared_ptr<Pack>> group;
        std::ranges::copy_if(products.CurrencyPacks, std::back_inserter(group),
                             [&](const auto& pack) { return PaysOnly(*pack, currency); });
        // Skipped before the header is added, so no title stands over an empty group.
        if (group.empty()) continue;
        header(Format(Strings::Get(removesAds ? "PURCHASE_REMOVE_ADS" : "SHOP_PURCHASE_CURRENCY"),
                      GorathExtensions::Properties(currency).localizedName()));
        for (const auto& pack : group) packRow(pack, removesAds);
    }
    std::vector<std::shared_ptr<Pack>> mixed;
    std::ranges::copy_if(products.CurrencyPacks, std::back_inserter(mixed),
                         [](const auto& pack) { return pack->currencyRewards.size() > 1; });
    if (!mixed.empty()) {
        header(Strings::Get("SHOP_OTHER_CURRENCY_PACKS"));
        for (const auto& pack : mixed) {
            const bool paysGold = pack->currencyRewards.contains(GameCurrencyConstants::Gold);
            // During the tutorial a mixed pack shows only if gold is part of it: gold with tokens
            // appears, while a pack without gold waits.
            if (paysGold || player.TutorialCompleted) packRow(pack, false);
        }
    }
    // Notified only when all rows are in place; the list then goes back to its first row, wherever
    // it was scrolled before.
    _adapter->NotifyDataSetChanged(0);
    _featuredListView->SetSelection(0, ContainerPivot::Top, 0);
}

void ShopCurrencyContainer::Buy(const CurrencyCellObject& record) {
    Popups().ActivateBlocker(true);
    GameManager::PlayerProfile().Purchase(
        record.product, [self = Retain(this)](const DownloadResult& result, const auto&) {
            // Success and failure both lift the blocker, but only a success goes on to the
            // celebration check.
            HideBlocker();
            result.Validate({.success = [&] {
                if (!self->isDestroyed()) SafeInvoke(self->OnCelebrationFlowCheck);
            }});
        });
}

void ShopCurrencyContainer::SettleUnfinished() {
    Popups().ActivateBlocker(true);
    // Unlike Buy, this does not look at the result: the celebration check runs after whatever
    // reply comes, as long as the container still exists.
    GameManager::PlayerProfile().ResolveUnfinishedPurchases([self = Retain(this)](const auto&) {
        HideBlocker();
        if (!self->isDestroyed()) SafeInvoke(self->OnCelebrationFlowCheck);
    });
}

}  // namespace gorath
