/*
 * Builds the rows of the supplies tab from the game data and the player's progress, and carries a
 * purchase or a watched video through to the profile service and back. Init comes before Show,
 * since it creates the adapter and gives it to the list view. Show rebuilds the rows; the adapter
 * binds them to cells and puts the container's handlers on them, so a press in a cell ends in a
 * buy or watch method here. Replies arrive later through callbacks, with a blocker over the screen
 * meanwhile. A paid purchase finishes in Bought, which sends the new counts to the bundle rows.
 */
#include "screens/shop/list/ShopMiscContainer.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "platform/ads/VideoAdsManager.h"
#include "platform/sdk/EventSdk.h"
#include "screens/shop/list/ShopMiscCells.h"
#include "service/DownloadResult.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

using Adapter = ShopMiscContainer::MiscListAdapter;

// Ids of the tips that mark a kind of charge as unlocked. They are looked up word for word in
// TipsSeen, so a changed id would keep charges from counting as unlocked.
constexpr const char* MANA_TIP = "ManaChargesUnlocked";
constexpr const char* POWER_TIP = "GorathPowerChargesUnlocked";

bool Seen(const LocalPlayer& player, const char* tip) {
    return player.TipsSeen.contains(tip);
}

/// Whether a video bundle is listed to a player who has not finished the tutorial.
bool PaysUnlockedCharges(const LocalPlayer& player, const VideoBundlePack& bundle) {
    // One unlocked charge among the rewards is enough. A bundle paying mana and power charges
    // passes when only the mana tip has been seen, while one that pays no charge at all fails.
    return std::ranges::any_of(bundle.rewards, [&](const std::shared_ptr<RewardItem>& reward) {
        const auto* charge = dynamic_cast<const ConsumableRewardItem*>(reward.get());
        // Rewards of other kinds give a null cast and are passed over.
        if (!charge) return false;
        return (charge->type == ConsumableConstants::ManaCharge && Seen(player, MANA_TIP)) ||
               (charge->type == ConsumableConstants::PowerCharge && Seen(player, POWER_TIP));
    });
}

// Charges depend on their own tip and boosts on the tutorial, and one satisfied condition lists
// the whole bundle. For example, a bundle of mana charges and an experience boost appears once the
// mana tip is seen, even before the tutorial is finished. A bundle with none of these four kinds
// is not listed.
bool IsListed(const LocalPlayer& player, const PurchasebleBundlePack& bundle) {
    const auto holds = [&](ConsumableConstants kind) { return bundle.Consumables.contains(kind); };
    return (holds(ConsumableConstants::ManaCharge) && Seen(player, MANA_TIP)) ||
           (holds(ConsumableConstants::PowerCharge) && Seen(player, POWER_TIP)) ||
           ((holds(ConsumableConstants::BattlePointBoost) ||
             holds(ConsumableConstants::ExperienceBoost)) &&
            player.TutorialCompleted);
}

/// The event and the sound of a bought bundle, by the first kind of charge it holds.
void CelebrateBundle(const PurchasebleBundlePack& pack) {
    const MainMenuAudio& audio = GorathAudioManager::GetMainMenuAudio();
    // The order is the priority, as the loop stops at the first match: a bundle with both an
    // experience boost and mana charges plays the experience sound, and logs a single event.
    const std::pair<ConsumableConstants, const AudioClipData*> kinds[] = {
        {ConsumableConstants::BattlePointBoost, &audio.uiButtonBuyBpBooster},
        {ConsumableConstants::ExperienceBoost, &audio.uiButtonBuyXpBooster},
        {ConsumableConstants::ManaCharge, &audio.uiButtonBuyMana},
        {ConsumableConstants::PowerCharge, &audio.uiButtonBuyGorathPower}};
    for (const auto& [kind, sound] : kinds) {
        if (!pack.Consumables.contains(kind)) continue;
        EventSdk::attribution().LogEvent("Bought Boost: " + std::to_string(pack.BundleId));
        sound->Play();
        return;
    }
    // Reached only when the bundle holds none of the four kinds; it still gets a sound, but no
    // event is logged.
    audio.uiButtonBuyGorathPower.Play();
}

const ShopMiscContainer::Amounts& PlayerConsumables() {
    return GameManager::PlayerProfile().Model->Consumables;
}

OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

}  // namespace

void ShopMiscContainer::Describe(Fields<ShopMiscContainer>& fields) {
    fields.Base<Component>();
    fields.Add("_miscListView", &ShopMiscContainer::_miscListView);
    fields.Add("_scrollPanel", &ShopMiscContainer::_scrollPanel);
    fields.Add("_textMiscCell", &ShopMiscContainer::_textMiscCell);
    fields.Add("_bundleMiscCell", &ShopMiscContainer::_bundleMiscCell);
    fields.Add("_videoBundleMiscCell", &ShopMiscContainer::_videoBundleMiscCell);
    fields.Add("_ancientBoxBundleCell", &ShopMiscContainer::_ancientBoxBundleCell);
    fields.Add("_tutorialLock", &ShopMiscContainer::_tutorialLock);
    fields.Add("_tutorialLockTitle", &ShopMiscContainer::_tutorialLockTitle);
    fields.Add("_tutorialLockText", &ShopMiscContainer::_tutorialLockText);
}
GORATH_REGISTER(ShopMiscContainer);

Adapter::MiscListAdapter(std::vector<Row>& rows, Ref<gorath::ScrollView> list,
                         Ref<GameObject> videoCell, Ref<GameObject> bundleCell,
                         Ref<GameObject> textCell, Ref<GameObject> ancientCell)
    : ListAdapter(rows),
      videoBundleCellPrefab(std::move(videoCell)),
      bundleMiscPrefab(std::move(bundleCell)),
      textMiscPrefab(std::move(textCell)),
      ancientMiscPrefab(std::move(ancientCell)),
      ScrollView(std::move(list)) {}

// Finds the kind of a row from its dynamic type. The four row structs are siblings, so the order
// of the casts does not matter. A plain or null row matches none of them and becomes EMPTY_CELL.
int Adapter::GetModelType(int index) const {
    const MiscCellContainer* row = GetItem(index).get();
    if (dynamic_cast<const BundleContainer*>(row)) return BUNDLE_CELL;
    if (dynamic_cast<const TextContainer*>(row)) return TEXT_CELL;
    if (dynamic_cast<const VideoBundleContainer*>(row)) return VIDEO_BUNDLE_CELL;
    if (dynamic_cast<const AncientBoxContainer*>(row)) return ANCIENT_BUNDLE_CELL;
    return EMPTY_CELL;
}

Ref<GameObject> Adapter::TemplateOf(int modelType) const {
    switch (modelType) {
        case BUNDLE_CELL: return bundleMiscPrefab;
        case VIDEO_BUNDLE_CELL: return videoBundleCellPrefab;
        case ANCIENT_BUNDLE_CELL: return ancientMiscPrefab;
        // Serves TEXT_CELL and EMPTY_CELL alike: an empty row is a text cell with no text in it.
        default: return textMiscPrefab;
    }
}

// Creates a container only when none is passed in, then binds the row to it in either case. The
// tag keeps the cell component found at creation, so a container passed in for reuse must have
// been made for the same model type; otherwise the casts of the tag below would not fit the row.
std::shared_ptr<Container> Adapter::GetContainer(std::shared_ptr<Container> container,
                                                 int dataIndex, bool) {
    const Row& row = GetItem(dataIndex);
    const int type = GetModelType(dataIndex);
    if (!container) {
        container = std::make_shared<Container>(TemplateOf(type).get());
        // The width is taken from the list's panel once, at creation; a reused container keeps the
        // width it has.
        container->model->GetComponent<Widget>()->SetWidth(
            static_cast<int>(ScrollView->rootPanel()->width()));
        switch (type) {
            case BUNDLE_CELL:
                container->tag = container->model->GetComponent<BundleCellMisc>();
                break;
            case VIDEO_BUNDLE_CELL:
                container->tag = container->model->GetComponent<VideoBundleCellMisc>();
                break;
            case ANCIENT_BUNDLE_CELL:
                container->tag = container->model->GetComponent<AncientBoxCellMisc>();
                break;
            default: container->tag = container->model->GetComponent<TextCellMisc>();
        }
    }
    if (const auto bundle = std::dynamic_pointer_cast<BundleContainer>(row)) {
        // The handler is put on the row before SetCell, so the cell receives a record that is
        // ready to be bought from. The other kinds below follow the same order.
        bundle->OnBuy = OnBuy;
        container->tag.As<BundleCellMisc>()->SetCell(bundle);
    } else if (const auto video = std::dynamic_pointer_cast<VideoBundleContainer>(row)) {
        video->OnWatch = OnWatch;
        container->tag.As<VideoBundleCellMisc>()->SetCell(video);
    } else if (const auto box = std::dynamic_pointer_cast<AncientBoxContainer>(row)) {
        box->OnBuy = OnBuyBox;
        container->tag.As<AncientBoxCellMisc>()->SetCell(box);
    } else {
        const auto text = std::dynamic_pointer_cast<TextContainer>(row);
        container->tag.As<TextCellMisc>()->InitCell(text ? text->text : "");
    }
    return container;
}

// Stores the counts before raising the event, so a listener that reads the row already finds the
// new ones. Rows without a listener still keep them for the next time they are bound to a cell.
void Adapter::SetNewAmounts(const Amounts& newAmount) {
    for (const Row& row : dataList) {
        if (const auto bundle = std::dynamic_pointer_cast<BundleContainer>(row)) {
            bundle->amounts = newAmount;
            bundle->CountUp(newAmount);
        }
    }
}

void ShopMiscContainer::Init() {
    _tutorialLockTitle->text = Strings::Get("SHOP_CONSUMABLES_LOCK_TITLE");
    _tutorialLockText->text = Strings::Get("SHOP_CONSUMABLES_LOCK_TEXT");
    _miscListView->rootPanel()->UpdateAnchors();
    _adapter =
        std::make_unique<MiscListAdapter>(_contentList, _miscListView, _videoBundleMiscCell,
                                          _bundleMiscCell, _textMiscCell, _ancientBoxBundleCell);
    // The adapter's handlers capture this container, which owns the adapter. They are set before
    // the adapter reaches the list view, because GetContainer copies them onto the rows as it
    // binds them.
    _adapter->OnBuy = [this](const auto& pack, Currency currency) { BuyTheBundle(pack, currency); };
    _adapter->OnBuyBox = [this](const auto& pack, Currency currency) {
        BuyTheAncietnBoxBundle(pack, currency);
    };
    _adapter->OnWatch = [this](const auto& pack) { WatchVideoForBundle(pack); };
    _miscListView->SetAdapter(_adapter.get());
}

// Keeps the callback for the later purchases and rebuilds the list on each call, so progress made
// since the last opening is taken in.
void ShopMiscContainer::Show(Action<> onCelebrationFlowCheck) {
    OnCelebrationFlowCheck = std::move(onCelebrationFlowCheck);
    _scrollPanel->UpdateAnchors();
    SetListContent();
    // Logged only if this tab is the one on show. A later switch to it by its button is logged by
    // ShopPopup::ButtonClicked under the same event name.
    if (isActiveAndEnabled()) EventSdk::attribution().LogEvent("UI Boost Screen");
}

void ShopMiscContainer::OnEnable() {
    // Applies the lock state found by the last SetListContent, which leaves the panel hidden while
    // this object is inactive.
    if (_tutorialLock) _tutorialLock->SetActive(_consumablesLocked);
    VideoAdsManager& videos = VideoAdsManager::instance();
    if (!videos.IsVideoAvailable()) videos.TryCachingVideosAgain();
}

// A bundle starts a section by carrying a header id; those with an empty id simply continue the
// section above. The order of the bundles in the game data therefore decides what stands under
// which header.
void ShopMiscContainer::AddHeader(const IBundlePack& bundle) {
    if (bundle.LocalizedHeaderId.empty()) return;
    auto header = std::make_shared<TextContainer>();
    header->text = bundle.LocalizedHeader();
    _contentList.push_back(std::move(header));
}

// Refills the rows in a fixed order: ancient boxes, videos, then consumable bundles. A listed
// bundle clears the lock, and nothing here sets it again, so once lifted it stays lifted for the
// life of this container.
void ShopMiscContainer::SetListContent() {
    const GameData& data = *GameData::current();
    const LocalPlayer& player = *GameManager::PlayerProfile().Model;
    _contentList.clear();

    if (player.TutorialCompleted) {
        for (const auto& bundle : data.AncientBundles) {
            _consumablesLocked = false;
            AddHeader(*bundle);
            const auto& boxes = data.AncientBoxesSettings->settings;
            const auto settings =
                std::ranges::find(boxes, bundle->ID, &AncientBoxes::AncientBoxSettings::ID);
            if (settings == boxes.end()) continue;
            auto row = std::make_shared<AncientBoxContainer>();
            row->box = bundle;
            const auto kind = std::ranges::find(
                data.AncientBoxesProperties, settings->AncientBoxProperty, &AncientBoxProperty::ID);
            // Without a matching entry the row keeps a default AncientBoxProperty and is listed
            // all the same.
            if (kind != data.AncientBoxesProperties.end()) row->property = *kind;
            _contentList.push_back(std::move(row));
        }
    }
    for (const auto& bundle : data.VideoBundles) {
        // Finishing the tutorial lists every video bundle; before that, only those that pay an
        // unlocked charge.
        if (!player.TutorialCompleted && !PaysUnlockedCharges(player, *bundle)) continue;
        _consumablesLocked = false;
        AddHeader(*bundle);
        auto row = std::make_shared<VideoBundleContainer>();
        row->bundle = bundle;
        _contentList.push_back(std::move(row));
    }
    for (const auto& bundle : data.ConsumableBundles) {
        if (!IsListed(player, *bundle)) continue;
        _consumablesLocked = false;
        AddHeader(*bundle);
        auto row = std::make_shared<BundleContainer>();
        row->bundle = bundle;
        // The row holds its own copy of the counts, which is why SetNewAmounts has to update it
        // after a purchase.
        row->amounts = player.Consumables;
        _contentList.push_back(std::move(row));
    }
    // The second condition keeps the lock panel from appearing while another tab is open; OnEnable
    // shows it when this one is.
    _tutorialLock->SetActive(_consumablesLocked && gameObject()->activeSelf());
    _miscListView->SetSelection(0, ContainerPivot::Top, 0);
}

// Runs the steps shared by both kinds of purchase: currency check, confirmation, blocker, then the
// given purchase, which must call the action it receives once it has succeeded. The lambdas copy
// the name, price and currency because they may run after this call has returned.
void ShopMiscContainer::PayThen(const std::string& name, int price, Currency currency,
                                Action<Action<>> purchase) {
    Popups().ValidateIfNotEnoughCurrency(price, currency, [=, this](bool valid) {
        // Comes before the confirmation, so that currency just bought in a top-up is celebrated
        // and applied first.
        SafeInvoke(OnCelebrationFlowCheck);
        Popups().ConfirmPurchaseWrapper(valid, name, price, currency, [=, this] {
            Popups().ActivateBlocker(true);
            purchase([this] { Bought(); });
        });
    });
}

// The flow check comes first because it applies what was bought; reading the consumables before it
// could send the old counts to the rows.
void ShopMiscContainer::Bought() {
    SafeInvoke(OnCelebrationFlowCheck);
    _adapter->SetNewAmounts(PlayerConsumables());
}

/// Lifts the blocker and shows the standard popup of any failure; none of them offers a retry.
PlayerCallback ShopMiscContainer::PurchaseReply(Action<> success) {
    return [success = std::move(success)](const DownloadResult& result, const auto&) {
        // Lifted before the result is looked at, so success and failure both free the screen and
        // no popup opens beneath the blocker.
        Popups().ActivateBlocker(false);
        result.Validate({.success = success});
    };
}

void ShopMiscContainer::BuyTheBundle(const PurchasebleBundlePack& pack, Currency currencyType) {
    // The copy is shared by the callbacks, since the reply may come after the caller's reference
    // has ended, for instance when the list has been rebuilt. The currency must be one the pack
    // has a cost in.
    const auto bundle = std::make_shared<PurchasebleBundlePack>(pack);
    PayThen(pack.localizedName(), pack.Cost.at(currencyType), currencyType, [=](Action<> bought) {
        GameManager::PlayerProfile().PurchaseBundle(*bundle, currencyType, PurchaseReply([=] {
            CelebrateBundle(*bundle);
            bought();
        }));
    });
}

// Takes the same path as BuyTheBundle, with a plain button sound in place of the bundle's event
// and sound.
void ShopMiscContainer::BuyTheAncietnBoxBundle(const MysteryBoxShopBundle& pack,
                                               Currency currencyType) {
    const auto box = std::make_shared<MysteryBoxShopBundle>(pack);
    PayThen(pack.localizedName(), pack.Cost.at(currencyType), currencyType, [=](Action<> bought) {
        GameManager::PlayerProfile().PurchaseAncientTreasure(*box, currencyType, PurchaseReply([=] {
            GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
            bought();
        }));
    });
}

void ShopMiscContainer::WatchVideoForBundle(const VideoBundlePack& pack) {
    VideoAdsManager& videos = VideoAdsManager::instance();
    // When no video starts, nothing is blocked or reported; a new caching attempt is made only if
    // no video is available.
    if (!videos.PlayRewardedVideoIfAvailable(VideoAdsManager::RewardType::None)) {
        if (!videos.IsVideoAvailable()) videos.TryCachingVideosAgain();
        return;
    }
    Popups().ActivateBlocker(true);
    const auto bundle = std::make_shared<VideoBundlePack>(pack);
    videos.OnVideoWatched = [this, bundle](bool userRewarded) {
        VideoAdsManager::instance().OnVideoWatched = nullptr;
        // A video that earned no reward ends here: the blocker is lifted and nothing is reported.
        if (!userRewarded) return Popups().ActivateBlocker(false);
        ReportVideo(bundle);
    };
}

// Reports the watched video so that its reward is granted. Unlike a purchase, a failure is given a
// retry, which calls this method again with the same pack, so the player need not watch another
// video.
void ShopMiscContainer::ReportVideo(std::shared_ptr<VideoBundlePack> pack) {
    // Raised here as well as in WatchVideoForBundle, because a retry starts after the previous
    // reply has lifted it.
    Popups().ActivateBlocker(true);
    GameManager::PlayerProfile().WatchVideoBundle(
        *pack, [this, pack](const DownloadResult& result, const auto&) {
            Popups().ActivateBlocker(false);
            const auto retry = [this, pack] { ReportVideo(pack); };
            result.Validate({.success =
                                 [this] {
                                     VideoAdsManager& videos = VideoAdsManager::instance();
                                     if (!videos.IsVideoAvailable()) videos.TryCachingVideosAgain();
                                     GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
                                     SafeInvoke(OnCelebrationFlowCheck);
                                 },
                             .retry = retry});
        });
}

}  // namespace gorath
