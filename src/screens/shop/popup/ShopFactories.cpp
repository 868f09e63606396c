/*
 * Defines the shop's factory methods of OtherPopUpManager, which fetch a popup with Get and fill
 * it through its Show.
 */
#include "base/text/Format.h"
#include "foundation/text/Strings.h"
#include "screens/shop/popup/ShopPopup.h"
#include "screens/shop/purchase/MysteryBoxRewardsPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

void OtherPopUpManager::CreateShopPopup(Action<> ClaimMysteryBox, PopupAction hideAction) {
    Get<ShopPopup>()->Show(std::move(ClaimMysteryBox), ActionWrapper(std::move(hideAction)));
}

// Offers one random item as the only chance reward, whatever the box, and takes the guaranteed
// rewards from the bundle. If the bundle has none, the popup puts the random item in its
// guaranteed group's place.
void OtherPopUpManager::CreateMysteryBoxRewardsPopup(const MysteryBoxShopBundle& bundle,
                                                     const std::string& boxIcon,
                                                     PopupAction okAction) {
    const std::string name = bundle.localizedName();
    // Sprite names carry their folder here, as the design data's guaranteed rewards do.
    const MysteryBoxRewardsPopup::Item random{.IconName = "rewards/random_mb_reward",
                                              .NameId = "MYSTERYBOX_REWARDS_POPUP_ITEM_RANDOM"};
    // The name passed to Get differs from the class name, which has "Rewards" in the plural.
    Get<MysteryBoxRewardsPopup>("MysteryBoxRewardPopup")
        ->Show(name, boxIcon, Format(Strings::Get("MYSTERYBOX_REWARDS_POPUP_DESCRIPTION"), name),
               {random}, bundle.GuaranteedRewards, std::move(okAction));
}

}  // namespace gorath
