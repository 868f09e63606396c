/*
 * Fills the rows of the shop's list of bundles: those bought with currency, one earned by watching
 * a video, a mystery box, and a text header. Apart from the header, each cell keeps its record in
 * current, and SetCell swaps it when the row is reused. Clicks to buy or watch go to the actions
 * in the record, so the cells carry out no purchase themselves. The bundle cell also follows its
 * record's count signal, and the video cell follows the ads manager's signal for a cached video.
 */
#include "screens/shop/list/ShopMiscCells.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "platform/ads/VideoAdsManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/covers/SpinnerModule.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {

namespace {

/// What the player owns of the kinds in the bundle.
int Owned(const PurchasebleBundlePack& bundle, const ShopMiscContainer::Amounts& amounts) {
    int sum = 0;
    // Only the bundle's kinds matter here, not its amounts. With kinds A and B in the bundle and 5
    // of A and 7 of C owned, the sum is 5: B is missing and adds nothing, and C is not in the
    // bundle.
    for (const auto& [kind, amount] : bundle.Consumables) {
        if (amounts.contains(kind)) sum += amounts.at(kind);
    }
    return sum;
}

}  // namespace

void BundleCellMisc::Describe(Fields<BundleCellMisc>& fields) {
    fields.Base<Component>();
    fields.Add("_lblBundleName", &BundleCellMisc::_lblBundleName);
    fields.Add("_lblBundleDescription", &BundleCellMisc::_lblBundleDescription);
    fields.Add("_lblOwned", &BundleCellMisc::_lblOwned);
    fields.Add("_lblOwnedValue", &BundleCellMisc::_lblOwnedValue);
    fields.Add("icons", &BundleCellMisc::icons);
    fields.Add("purchaseButtons", &BundleCellMisc::purchaseButtons);
}
GORATH_REGISTER(BundleCellMisc);

void BundleCellMisc::SetCell(std::shared_ptr<ShopMiscContainer::BundleContainer> record) {
    // Without this, a reused row would still count up for the bundle it showed before. It also
    // keeps a record that is set twice from being connected twice.
    if (current) current->CountUp.Disconnect(this, &BundleCellMisc::CountUp);
    current = std::move(record);
    current->CountUp.Connect(this, &BundleCellMisc::CountUp);
    const PurchasebleBundlePack& bundle = *current->bundle;
    _lblBundleName->text = bundle.localizedName();
    _lblOwned->text = bundle.LocalizedOwned();
    for (const auto& [kind, amount] : bundle.Consumables) {
        _lblBundleDescription->text = Format(bundle.localizedDescription(), amount);
    }
    // Shown at once; only a CountUp signal animates the number.
    _lblOwnedValue->SetLabel(Owned(bundle, current->amounts));
    icons.Populate(bundle.icons);
    // The buttons hold the record itself and not the cell, so each buys from the record it was
    // made for, in its own currency.
    purchaseButtons.Populate(bundle.Cost, [record = current](GameCurrencyConstants currency, int) {
        SafeInvoke(record->OnBuy, *record->bundle, currency);
    });
}

void BundleCellMisc::CountUp(const ShopMiscContainer::Amounts& newAmount) {
    // The signal carries totals, not a difference: if the label shows 5 and the new amounts sum to
    // 8, it runs to 8.
    _lblOwnedValue->SetLabelAnimated(Owned(*current->bundle, newAmount));
}

void BundleCellMisc::OnDestroy() {
    // The record is shared and can outlive the cell, so its signal must not keep pointing here.
    if (current) current->CountUp.Disconnect(this, &BundleCellMisc::CountUp);
}

void VideoBundleCellMisc::Describe(Fields<VideoBundleCellMisc>& fields) {
    fields.Base<Component>();
    fields.Add("_lblBundleName", &VideoBundleCellMisc::_lblBundleName);
    fields.Add("_lblBundleDescription", &VideoBundleCellMisc::_lblBundleDescription);
    fields.Add("icons", &VideoBundleCellMisc::icons);
    fields.Add("_watchVideoButton", &VideoBundleCellMisc::_watchVideoButton);
    fields.Add("_lblWatchVideo", &VideoBundleCellMisc::_lblWatchVideo);
}
GORATH_REGISTER(VideoBundleCellMisc);

void VideoBundleCellMisc::Awake() {
    _watchVideoButton->onClick.Connect(this, [this] {
        if (current->bundle) SafeInvoke(current->OnWatch, *current->bundle);
    });
    // A video may become ready while the row is already on screen; this brings the button to life
    // without another SetCell.
    VideoAdsManager::instance().OnVideoCached.Connect(this,
                                                      &VideoBundleCellMisc::UpdateButtonState);
    // Placed under the label's parent and not under the label, since the spinner shows just when
    // the label is hidden. UpdateButtonState needs it, so Awake must come before SetCell.
    _spinner =
        UIScreen::CreateModule<SpinnerModule>(_lblWatchVideo->transform()->parent()->gameObject());
}

void VideoBundleCellMisc::SetCell(std::shared_ptr<ShopMiscContainer::VideoBundleContainer> record) {
    current = std::move(record);
    _lblBundleName->text = current->bundle->localizedName();
    _lblBundleDescription->text = Format(current->bundle->localizedDescription(), 1);
    UpdateButtonState();
    icons.Populate(current->bundle->icons);
}

// Moves between three states: a ready button, a spinner while a video is awaited, and a "No Video"
// text once NO_VIDEO_SECONDS have passed without one. The button can be pressed only in the first.
void VideoBundleCellMisc::UpdateButtonState() {
    // Ends an earlier wait, so that it cannot write "No Video" over a button that has become
    // ready, or cut a new wait short.
    SafeInvoke(pendingWait, false);
    pendingWait = nullptr;
    const bool ready = VideoAdsManager::instance().IsVideoAvailable();
    _spinner->gameObject()->SetActive(!ready);
    _lblWatchVideo->gameObject()->SetActive(ready);
    _watchVideoButton->SetInteractable(ready);
    if (ready) {
        _lblWatchVideo->text = Strings::Get("BOOSTER_WATCH_VIDEO");
        return;
    }
    pendingWait = ExtensionMethods::Delay(this, NO_VIDEO_SECONDS, [this] {
        // The wait is over, so the next update has nothing to stop.
        pendingWait = nullptr;
        if (VideoAdsManager::instance().IsVideoAvailable()) return;
        // Only the look changes and the button stays disabled. A video cached later runs
        // UpdateButtonState again and restores the normal text.
        _spinner->gameObject()->SetActive(false);
        _lblWatchVideo->gameObject()->SetActive(true);
        _lblWatchVideo->text = "No Video";
    });
}

void AncientBoxCellMisc::Describe(Fields<AncientBoxCellMisc>& fields) {
    fields.Base<Component>();
    fields.Add("_lblBundleName", &AncientBoxCellMisc::_lblBundleName);
    fields.Add("_lblBundleDescription", &AncientBoxCellMisc::_lblBundleDescription);
    fields.Add("icons", &AncientBoxCellMisc::icons);
    fields.Add("purchaseButtons", &AncientBoxCellMisc::purchaseButtons);
    fields.Add("rewardsButton", &AncientBoxCellMisc::rewardsButton);
    fields.Add("rewardsButtonLbl", &AncientBoxCellMisc::rewardsButtonLbl);
}
GORATH_REGISTER(AncientBoxCellMisc);

void AncientBoxCellMisc::Awake() {
    // Drops whatever was connected before, so that one click opens one popup.
    rewardsButton->onClick.Clear();
    rewardsButton->onClick.Connect(this, [this] {
        if (!current) return;
        // Uses the record held at the time of the click, so a reused row opens the rewards of the
        // box it now shows.
        UIController::instance()->otherPopupManager->CreateMysteryBoxRewardsPopup(
            *current->box, current->property.Icon);
    });
    rewardsButtonLbl->text = Strings::Get("MYSTERYBOX_SHOP_REWARDS_BUTTON");
}

void AncientBoxCellMisc::SetCell(std::shared_ptr<ShopMiscContainer::AncientBoxContainer> record) {
    current = std::move(record);
    _lblBundleName->text = current->box->localizedName();
    _lblBundleDescription->text = current->box->localizedDescription();
    // The icon list takes several names; a box has one, so it goes in as a list of one.
    icons.Populate(std::vector<std::string>{current->property.Icon});
    purchaseButtons.Populate(current->box->Cost,
                             [record = current](GameCurrencyConstants currency, int) {
                                 SafeInvoke(record->OnBuy, *record->box, currency);
                             });
}

void TextCellMisc::Describe(Fields<TextCellMisc>& fields) {
    fields.Base<Component>();
    fields.Add("_lblText", &TextCellMisc::_lblText);
}
GORATH_REGISTER(TextCellMisc);

void TextCellMisc::InitCell(const std::string& text) {
    _lblText->text = text;
}

}  // namespace gorath
