// The Mastery tab of the hero info panel: a skin's island, earned over matches or bought sooner.

#include "app/GameManager.h"
#include "base/text/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "gamedata/heroes/GorathData.h"
#include "screens/heroes/UIGSInfoPanelController.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

}  // namespace

std::shared_ptr<GorathSelection::GorathSkinInfo> UIGSInfoPanelController::SkinInfo(
    const GorathData& hero, const std::shared_ptr<GorathSkinData>& skin) {
    // An owned skin yields the profile's own shared record, matched by skin id. For others the
    // fresh record carries only the skin; it is not added to the profile, so each call makes a new
    // one.
    if (const GorathSelection* selection = UIGorathSelectorController::OwnedSelection(hero)) {
        for (const auto& info : selection->OwnedSkins) {
            if (info->skin && info->skin->skinID == skin->skinID) return info;
        }
    }
    auto fresh = std::make_shared<GorathSelection::GorathSkinInfo>();
    fresh->skin = skin;
    return fresh;
}

void UIGSInfoPanelController::SetMasteryForSkinSelection(
    const std::shared_ptr<GorathSkinData>& skinData, const GorathData& gorathData) {
    SetSkinMasteryUI(skinData, gorathData);
}

void UIGSInfoPanelController::SetSkinMasteryUI(const std::shared_ptr<GorathSkinData>& skinData,
                                               const GorathData& gorathData) {
    if (!skinData) return;
    const auto info = SkinInfo(gorathData, skinData);
    const int required = skinData->islandMastery.MatchesToUnlockMastery;
    const int progress = info->Progress;
    // A skin without an island has nothing to fill.
    if (_progressSlider) {
        // The cast avoids integer division, which would turn 3 of 10 into 0 and not 0.3.
        _progressSlider->SetValue(required > 0 ? static_cast<float>(progress) / required : 0);
    }
    if (_sliderLabel) _sliderLabel->text = Format("{0} / {1}", progress, required);
    const bool earned = required > 0 && progress == required;
    // The badge marks an island that is earned but not yet claimed, so it goes out once the island
    // is unlocked.
    if (_masteryButtonBadge) _masteryButtonBadge->SetActive(earned && !info->IslandMasteryUnlocked);
    const Ref<UIGSInfoPanelController> self = this;
    // Only the skin's id is captured, as that is all the sprite lookup needs; the panel is checked
    // again when the icons arrive.
    VAssetManager::GetAssets([self, &gorathData, id = skinData->skinID](VAssetManager& assets) {
        assets.GetGorathIconAsync(gorathData, [self, id](UIOrbIconController* icons) {
            if (self && icons && self->_islandIcon)
                self->_islandIcon->sprite = icons->GetIslandSkinSprite(id);
        });
    });
    if (_notAvailableHolder) _notAvailableHolder->SetActive(required <= 0);
    if (_availableHolder) _availableHolder->SetActive(required > 0);
    // Without an island there is nothing to claim or buy, so the buttons below are left as they
    // are.
    if (required <= 0) return;

    const bool unlocked = info->IslandMasteryUnlocked;
    if (_availableText) {
        _availableText->text = unlocked
                                   ? Strings::Get("ISLAND_OUTFIT_UNLOCKED_INFO")
                                   : Format(Strings::Get("ISLAND_OUTFIT_PROGRESS_INFO"), required);
    }
    if (_buttonUnlocked) _buttonUnlocked->SetActive(unlocked);
    if (_buttonClaim) {
        _buttonClaim->gameObject()->SetActive(!unlocked && earned);
        // This method runs again for each skin shown. Without the clearing, handlers would pile up
        // and one press would also send unlocks for skins shown before.
        _buttonClaim->onClick.Clear();
        if (!unlocked && earned) {
            _buttonClaim->onClick.Connect([self, &gorathData, info] {
                if (self) self->UnlockIsland(gorathData, info);
            });
        }
    }
    // Prices are offered only while the island is neither unlocked nor earned: at 4 of 10 matches
    // the list is filled, at 10 of 10 it is emptied and the claim button takes over.
    if (unlocked || earned) {
        _buttonListUnlock.Populate({}, {});
        return;
    }
    _buttonListUnlock.Populate(
        info->UnlockPrice, [self, &gorathData, info](GameCurrencyConstants currency, int amount) {
            if (self) self->PaidUnlock(gorathData, info, currency, amount);
        });
}

void UIGSInfoPanelController::PaidUnlock(
    const GorathData& hero, const std::shared_ptr<GorathSelection::GorathSkinInfo>& skinInfo,
    GameCurrencyConstants currency, int amount) {
    const Ref<UIGSInfoPanelController> self = this;
    Popups().ValidateIfNotEnoughCurrency(amount, currency, [=, &hero](bool valid) {
        if (!self) return;
        SafeInvoke(self->OnCelebrate);
        IslandUnlockRewardItem island(1);
        island.SkinData = skinInfo->skin;
        // shared_from_this needs a record already owned by a shared_ptr and throws otherwise. The
        // cast only drops const to fit the reward's field; the item is used here for its title.
        island.GorathData = std::const_pointer_cast<GorathData>(hero.shared_from_this());
        Popups().ConfirmPurchaseWrapper(valid, island.RewardTitle(), amount, currency, [=, &hero] {
            if (self) self->UnlockIsland(hero, skinInfo, currency);
        });
    });
}

void UIGSInfoPanelController::UnlockIsland(
    const GorathData& gorathData, const std::shared_ptr<GorathSelection::GorathSkinInfo>& skinInfo,
    GameCurrencyConstants currency) {
    // The blocker goes up before the request and comes down first thing in the reply, ahead of the
    // checks on success and on the panel. A failed purchase or a closed panel therefore cannot
    // leave it up.
    Popups().ActivateBlocker(true);
    const Ref<UIGSInfoPanelController> self = this;
    GameManager::PlayerProfile().PurchaseIslandUnlock(
        gorathData, *skinInfo->skin, currency,
        [self, &gorathData, skin = skinInfo->skin](const DownloadResult& result, const auto&) {
            Popups().ActivateBlocker(false);
            result.Validate({.success = [self, &gorathData, skin] {
                if (!self) return;
                SafeInvoke(self->OnCelebrate);
                // Drawing the tab again looks the skin's record up afresh, so the buttons follow
                // the profile as it stands after the purchase and not the record captured before
                // it.
                self->SetSkinMasteryUI(skin, gorathData);
            }});
        });
}

}  // namespace gorath
