/*
 * Fills reward models whose icon or unit model comes from the asset manager. Each OnShow checks
 * the reward's kind and asks VAssetManager for what it needs; the answer arrives in an inner
 * callback that touches the item only if it still exists. The page's own callback is not tied to
 * that answer, so an item can be on show before its picture is there.
 */
#include "screens/shop/rewards/MysteryBoxItemPictures.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/heroes/GorathSkinData.h"
#include "screens/mainmenu/MenuServices.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/UiMappingsUpgradeIcons.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {

namespace {

template <class Reward>
const Reward* RewardOf(const MysteryBoxItem::Wrapper& wrapper) {
    return dynamic_cast<const Reward*>(wrapper.rewardItem.get());
}

/// Puts the icon on, or takes the old one off when there is none.
void ShowOn(const Ref<SpriteRenderer>& target, std::shared_ptr<Sprite> icon) {
    if (target) target->sprite = std::move(icon);
}

}  // namespace

void AncientTokenMysteryBoxItem::Describe(Fields<AncientTokenMysteryBoxItem>& fields) {
    fields.Base<MysteryBoxItem>();
    fields.Add("sprite", &AncientTokenMysteryBoxItem::sprite);
}
GORATH_REGISTER(AncientTokenMysteryBoxItem);

void AncientTokenMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<AncientTokenRewardItem>(wrapper);
    if (!reward) return SafeInvoke(callback);
    // Copied out as a number so that the icon callback does not need the reward to be alive still.
    const int unitID = reward->ancientUnit->unitData->ID;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetAncientIconsAsync([self = Ref(this), unitID](UIOrbIconController* icons) {
            // `self` tests false once the item is destroyed. Without an icon set the sprite
            // becomes null, so that no picture of an earlier reward stays.
            if (self) ShowOn(self->sprite, icons ? icons->GetSprite(unitID) : nullptr);
        });
        // Called without waiting for the icon, so a slow load does not hold the page up.
        SafeInvoke(callback);
    });
}

void AncientUnlockBoxItem::Describe(Fields<AncientUnlockBoxItem>& fields) {
    fields.Base<MysteryBoxItem>();
    fields.Add("uiMeshrenderer", &AncientUnlockBoxItem::uiMeshrenderer);
    fields.Add("instance", &AncientUnlockBoxItem::instance);
}
GORATH_REGISTER(AncientUnlockBoxItem);

void AncientUnlockBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<AncientUnlockRewardItem>(wrapper);
    if (!reward) return SafeInvoke(callback);
    // The previous model goes before the new one is asked for; clearing the reference keeps it
    // from naming a destroyed object if no model arrives.
    if (instance) Destroy(instance);
    instance = nullptr;
    // The model is fetched for the hero selected in the profile; the reward supplies just the
    // unit.
    const GorathData& hero = *menu::Profile().Model->SelectedGorath->Gorath->gorathData;
    const UnitData& unit = *reward->ancientUnit->unitData;
    // A unit without a model still lets the page go on, with the pedestal alone.
    VAssetManager::GetAssets(
        [&](VAssetManager& assets) {
            assets.GetGorath3dUnitsAsync(hero, unit, [self = Ref(this)](ModelInfo* model) {
                // Nothing is placed when the item has gone, the unit has no model or there is no
                // holder to put it in.
                if (!self || !model || !self->holder) return;
                self->instance = AddChild(*self->holder, model->gameObject());
                // Switched on explicitly, since a copy takes over the inactive state of the object
                // it is made from.
                self->instance->SetActive(true);
                ExtensionMethods::SetLayerRecursively(self->instance.get(), self->holder->layer());
                if (const Ref<ClipPlayer> clips =
                        self->instance->GetComponentInChildren<ClipPlayer>())
                    clips->Play("run");
                self->holder->SetActive(true);
                // Comes last, when the copy is in place and active, so that the refresh can take
                // in its renderers.
                if (self->uiMeshrenderer) self->uiMeshrenderer->RefreshRenderers(false);
            });
        },
        callback);
}

void IslandUnlockMysteryBoxItem::Describe(Fields<IslandUnlockMysteryBoxItem>& fields) {
    fields.Base<MysteryBoxItem>();
    fields.Add("sprite", &IslandUnlockMysteryBoxItem::sprite);
}
GORATH_REGISTER(IslandUnlockMysteryBoxItem);

void IslandUnlockMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<IslandUnlockRewardItem>(wrapper);
    if (!reward) return SafeInvoke(callback);
    const int skinID = reward->SkinData->skinID;
    VAssetManager::GetAssets(
        [&](VAssetManager& assets) {
            // Here the hero comes from the reward, not from the profile's selection, and the skin
            // id then picks the sprite.
            assets.GetGorathIconAsync(
                *reward->GorathData, [self = Ref(this), skinID](UIOrbIconController* icons) {
                    if (self)
                        ShowOn(self->sprite, icons ? icons->GetIslandSkinSprite(skinID) : nullptr);
                });
        },
        callback);
}

void UpgradeMysteryBoxItem::Describe(Fields<UpgradeMysteryBoxItem>& fields) {
    fields.Base<MysteryBoxItem>();
    fields.Add("icon", &UpgradeMysteryBoxItem::icon);
}
GORATH_REGISTER(UpgradeMysteryBoxItem);

void UpgradeMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const auto* reward = RewardOf<UpgradeRewardItem>(wrapper);
    if (!reward) return SafeInvoke(callback);
    const int kind = static_cast<int>(reward->type);
    VAssetManager::GetAssets(
        [&](VAssetManager& assets) {
            assets.GetUpgradeIconsAsync(
                [self = Ref(this), kind, hero = reward->gorathData](UiMappingsUpgradeIcons* icons) {
                    // The hero has to be set before GetSprite, which is given the kind alone. It
                    // is set even when the item has gone; just the drawing depends on `self`.
                    if (icons) icons->Selectedgorath = hero;
                    if (self) ShowOn(self->icon, icons ? icons->GetSprite(kind) : nullptr);
                });
        },
        callback);
}

}  // namespace gorath
