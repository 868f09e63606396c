#include "screens/popups/OverviewContainer.h"

#include <ranges>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"
#include "foundation/lists/Container.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/Claimables.h"
#include "gamedata/meta/EnumProperties.h"
#include "screens/popups/UpgradeRules.h"
#include "screens/upgrades/UpgradesListCell.h"
#include "service/rewards/RewardItemKinds.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UiMappingsUpgradeIcons.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

constexpr float firstUpgradeDelay = 0.5f;
/// Where the highlight's arrow stands off the row's buy button, and its angle, in degrees.
constexpr float buyArrowDistance = 40;
constexpr float buyArrowAngle = -90;

OtherPopUpManager& popups() {
    return *UIController::instance()->otherPopupManager;
}

LocalPlayerManager& profile() {
    return GameManager::PlayerProfile();
}

/// The level after the first one above the player's that grants a tier of this kind; 2 when none
/// does.
int LevelUntilNextUpgrade(const GameData& design, int level, UpgradeablesConstants kind) {
    for (const LevelUpData& record : design.Levels) {
        if (record.level <= level) continue;
        for (const auto& reward : record.rewards) {
            const auto* upgrade = dynamic_cast<const UpgradeRewardItem*>(reward.get());
            if (upgrade && upgrade->type == kind) return record.level + 1;
        }
    }
    return LevelUpData().level + 1;
}

const AudioClipData& UpgradeSound(UpgradeablesConstants kind) {
    const MainMenuAudio& sounds = GorathAudioManager::GetMainMenuAudio();
    switch (kind) {
        case UpgradeablesConstants::HitPoints: return sounds.OnUpgradeMaxHealth;
        case UpgradeablesConstants::Mana: return sounds.OnUpgradeManaPower;
        case UpgradeablesConstants::PowerChargeCapacity: return sounds.OnUpgradeGorathPowerCapacity;
        case UpgradeablesConstants::ManaChargeCapacity: break;
    }
    return sounds.OnUpgradeManaCapacity;
}

}  // namespace

void OverviewContainer::Describe(Fields<OverviewContainer>& fields) {
    fields.Base<Component>();
    fields.Add("_listView", &OverviewContainer::_listView);
    fields.Add("_scrollPanel", &OverviewContainer::_scrollPanel);
    fields.Add("_upgradesListCell", &OverviewContainer::_upgradesListCell);
}
GORATH_REGISTER(OverviewContainer);

std::shared_ptr<Container> OverviewContainer::OverviewListAdapter::GetContainer(
    std::shared_ptr<Container> container, int dataIndex, bool /*isMeasurePass*/) {
    if (!container) {
        container = std::make_shared<Container>(overviewCellPrefab.get());
        const Ref<UpgradesListCell> cell = container->model->GetComponent<UpgradesListCell>();
        cell->Init(overviewScroll.get());
        container->tag = cell;
        // The list view measures each row as it lays it out, with what the row then shows.
    }
    container->tag.As<UpgradesListCell>()->SetCell(GetItem(dataIndex));
    return container;
}

void OverviewContainer::Init() {
    LocalPlayerManager& player = profile();
    player.OnCurrencyChanged.Connect(this, [this](const auto&) { UpdateScrollData(); });
    player.OnGorathSelectionChanged.Connect(this,
                                            [this](const std::shared_ptr<GorathSelection>& hero) {
                                                if (hero) UpdateScrollData(*hero);
                                            });
    player.OnMaximumUpgradeChanged.Connect(
        this, [this](const UpgradeValues& maximum) { UpdateScrollData(maximum); });
    player.OnCurrentUpgradeChanged.Connect(
        this, [this](const UpgradeValues& current) { UpdateScrollDataCurrent(current); });
    if (_scrollPanel) _scrollPanel->UpdateAnchors();
    _adapter = std::make_unique<OverviewListAdapter>(_contentList, _upgradesListCell.get(),
                                                     _listView.get());
    _listView->SetAdapter(_adapter.get());
}

void OverviewContainer::SetUp(Action<> CelebrationFlowCheck) {
    OnCelebrationFlowCheck = std::move(CelebrationFlowCheck);
    // Rebuilt on opening as well: the popup is made with the interface's preload, after the
    // profile's first events, and would otherwise open on an empty list until the next change.
    UpdateScrollData();
}

void OverviewContainer::UpdateScrollData() {
    const LocalPlayer& player = *profile().Model;
    UpdateScrollData(player.MaximumUpgradeValues, player.CurrentUpgradeValues,
                     *player.SelectedGorath);
}

void OverviewContainer::UpdateScrollData(const GorathSelection& hero) {
    const LocalPlayer& player = *profile().Model;
    UpdateScrollData(player.MaximumUpgradeValues, player.CurrentUpgradeValues, hero);
}

void OverviewContainer::UpdateScrollData(const UpgradeValues& maximum) {
    const LocalPlayer& player = *profile().Model;
    UpdateScrollData(maximum, player.CurrentUpgradeValues, *player.SelectedGorath);
}

void OverviewContainer::UpdateScrollDataCurrent(const UpgradeValues& current) {
    const LocalPlayer& player = *profile().Model;
    UpdateScrollData(player.MaximumUpgradeValues, current, *player.SelectedGorath);
}

void OverviewContainer::UpdateScrollData(const UpgradeValues& maximum, const UpgradeValues& current,
                                         const GorathSelection& hero) {
    if (_scrollPanel) _scrollPanel->UpdateAnchors();
    // The rows take the new tiers in this frame, keeping the icons they have, and take the icons
    // when they arrive: a row lifted under the highlight right after a claim, or bought from
    // again, never shows the tier from before.
    Fill(maximum, current, nullptr);
    const std::shared_ptr<const GorathData> heroData =
        hero.Gorath ? hero.Gorath->gorathData : nullptr;
    VAssetManager::GetAssets([self = Ref(this), heroData, maximum, current](VAssetManager& assets) {
        assets.GetUpgradeIconsAsync(
            [self, heroData, maximum, current](UiMappingsUpgradeIcons* icons) {
                if (!self || !icons) return;
                icons->Selectedgorath = heroData;
                self->Fill(maximum, current, icons);
            });
    });
}

void OverviewContainer::Fill(const UpgradeValues& maximum, const UpgradeValues& current,
                             const UiMappingsUpgradeIcons* icons) {
    // The row goes back into the list before the list lays its rows out again, and stands out
    // again afterwards, if its tier can still be bought.
    const std::optional<UpgradeablesConstants> lifted = highlighted;
    HideNotificationsPopup();
    const LocalPlayer& player = *profile().Model;
    const GameData& design = *GameData::current();
    const int level = player.levels.at(ExperienceType::Normal).level;
    std::size_t row = 0;
    for (const UpgradeablesConstants kind : LocalPlayer::UpgradeablesTypes) {
        OverviewCellObject::Content content{
            .upgradeType = kind,
            .MaxUnlockable = maximum.at(kind),
            .current = current.at(kind),
            .levelUntilNextUpgrade = LevelUntilNextUpgrade(design, level, kind),
            .upgradeIcon = icons ? icons->GetSprite(static_cast<int>(kind)) : nullptr,
        };
        if (!icons && row < _contentList.size()) {
            content.upgradeIcon = _contentList[row].content.upgradeIcon;
        }
        if (row < _contentList.size()) {
            _contentList[row].content = std::move(content);
        } else {
            _contentList.push_back(
                {std::move(content), [this](auto currency, int price, auto kind) {
                     PurchaseUpgrade(currency, price, kind);
                 }});
        }
        ++row;
    }
    _listView->SetSelection(0, ContainerPivot::Top);
    if (lifted) SetUpNotificationForUpdate(*lifted);
}

void OverviewContainer::Show(bool show) {
    gameObject()->SetActive(show);
    if (!show || !GameManager::TutorialManager().ShouldShowGetFirstHealthUpgrade()) return;
    popups().ActivateBlocker(true, false, false);
    ExtensionMethods::Delay(this, firstUpgradeDelay, [self = Ref(this)] {
        popups().ActivateBlocker(false);
        if (self) self->OfferFirstHealthUpgrade();
    });
}

void OverviewContainer::OfferFirstHealthUpgrade() {
    popups().CreateUpgradesClaimPopup(
        Strings::Get("TUTORIAL_UPGRADE_POPUP_TITLE"),
        Strings::Get("TUTORIAL_UPGRADE_POPUP_MESSAGE"),
        Strings::Get("TUTORIAL_UPGRADE_POPUP_OK_BUTTON"), [self = Ref(this)](Action<> close) {
            GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
            // Closed first, since closing takes the notice's blocker down.
            close();
            if (self) self->ClaimFirstHealthUpgrade();
        });
}

void OverviewContainer::ClaimFirstHealthUpgrade() {
    popups().ActivateBlocker(true);
    profile().ClaimOneTime(OneTimeClaim::FirstHealthUpgrade,
                           [self = Ref(this)](const DownloadResult& result, const auto&) {
                               popups().ActivateBlocker(false);
                               if (!self) return;
                               const Action<> retry = [self] {
                                   if (self) self->ClaimFirstHealthUpgrade();
                               };
                               result.Validate({.success =
                                                    [self] {
                                                        SafeInvoke(self->OnCelebrationFlowCheck);
                                                        self->SetUpNotificationForUpdate(
                                                            UpgradeablesConstants::HitPoints);
                                                    },
                                                .retry = retry});
                           });
}

void OverviewContainer::SetUpNotificationForUpdate(UpgradeablesConstants type) {
    const auto found = std::ranges::find(_contentList, type,
                                         [](const auto& row) { return row.content.upgradeType; });
    // A reply that comes after the popup has gone finds no row to lift.
    if (found == _contentList.end() || !gameObject()->activeInHierarchy()) return;
    const int index = static_cast<int>(found - _contentList.begin());
    _listView->SetSelection(index, ContainerPivot::Top);
    // The shade holds every other tap and the back key until the tier is bought: over a tier that
    // cannot be bought now it would leave the player no way out of the popup.
    if (!UpgradeRules::CanAffordAnUpgrade(*profile().Model, type)) return;
    const ContainerPtr row = _listView->FindRow(index);
    if (!row || !row->tag) return;
    const Ref<UpgradesListCell> cell = row->tag.As<UpgradesListCell>();
    HideNotificationsPopup();
    // The row takes no taps of its own while it stands out; its buy button does.
    if (const Ref<TouchArea> own = cell->GetComponent<TouchArea>()) own->SetEnabled(false);
    std::vector<HighlightIndicator::IndicatorData> arrows;
    if (cell->buyBtn()) {
        arrows.push_back({.indicatedTransform = cell->buyBtn()->transform(),
                          .localDistance = buyArrowDistance,
                          .localAngle = buyArrowAngle});
    }
    _notificationsPopupCloseFunc =
        popups().CreateTutorialHighlightPopup({cell->transform()}, arrows);
    highlighted = type;
}

void OverviewContainer::HideNotificationsPopup() {
    highlighted.reset();
    if (!_notificationsPopupCloseFunc) return;
    for (const Ref<Transform>& lifted : std::exchange(_notificationsPopupCloseFunc, {})()) {
        if (!lifted) continue;
        if (const Ref<TouchArea> touch = lifted->GetComponent<TouchArea>()) touch->SetEnabled(true);
    }
}

void OverviewContainer::PurchaseUpgrade(GameCurrencyConstants currencyType, int price,
                                        UpgradeablesConstants upgradeType) {
    popups().ValidateIfNotEnoughCurrency(
        price, currencyType, [self = Ref(this), currencyType, price, upgradeType](bool valid) {
            if (!self) return;
            SafeInvoke(self->OnCelebrationFlowCheck);
            const auto purchase = [self, currencyType, upgradeType] {
                popups().ActivateBlocker(true);
                // Whether the row stood out is taken now, not at the reply: the tier's own events
                // rebuild the rows before it, and a row whose next tier cannot be paid for is not
                // lifted again, which would lose the guided step's closing notice.
                const bool guided = self && self->isHighlighting();
                profile().PurchaseUpgrades(
                    upgradeType, currencyType,
                    [self, upgradeType, guided](const DownloadResult& result, const auto&) {
                        popups().ActivateBlocker(false);
                        // A service that keeps failing must not hold the player under the shade.
                        if (self && result != DownloadResult::Success)
                            self->HideNotificationsPopup();
                        result.Validate({.success = [self, upgradeType, guided] {
                            if (self) self->OnPurchased(upgradeType, guided);
                        }});
                    });
            };
            popups().ConfirmPurchaseWrapper(
                valid, GorathExtensions::Properties(upgradeType).localizedName(), price,
                currencyType, purchase);
        });
}

void OverviewContainer::OnPurchased(UpgradeablesConstants kind, bool guided) {
    UpgradeSound(kind).Play();
    if (guided) {
        popups().CreateUpgradesClaimPopup(
            Strings::Get("TUTORIAL_UPGRADE_POPUP_TITLE"),
            Strings::Get("TUTORIAL_AFTER_UPGRADE_POPUP_MESSAGE"),
            Strings::Get("TUTORIAL_UPGRADE_POPUP_OK_BUTTON"), [](Action<> close) {
                GorathAudioManager::GetMainMenuAudio().uiButtonMain.Play();
                SafeInvoke(close);
            });
    }
    HideNotificationsPopup();
    SafeInvoke(OnCelebrationFlowCheck);
}

}  // namespace gorath
