/*
 * Finds icons by id in lists that are filled through the described fields. Units and spells are
 * looked up in `icons`, and skins in `skinIcons`, where one record holds both the skin's and the
 * island's icon.
 */
#include "ui/framework/assets/UIOrbIconController.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Sprite.h"

namespace gorath {

void UIOrbIconInfo::Describe(Fields<UIOrbIconInfo>& fields) {
    fields.Add("orbID", &UIOrbIconInfo::orbID);
    fields.Add("icon", &UIOrbIconInfo::icon);
}

void UIGorathSkinIconInfo::Describe(Fields<UIGorathSkinIconInfo>& fields) {
    fields.Add("skinID", &UIGorathSkinIconInfo::skinID);
    fields.Add("skinIcon", &UIGorathSkinIconInfo::skinIcon);
    fields.Add("islandIcon", &UIGorathSkinIconInfo::islandIcon);
}

// The strings are the names under which the fields are described, so they are separate from the
// members and do not follow a renaming of them.
void UIOrbIconController::Describe(Fields<UIOrbIconController>& fields) {
    fields.Base<Component>();
    fields.Add("orbType", &UIOrbIconController::orbType);
    fields.Add("skinIcons", &UIOrbIconController::skinIcons);
    fields.Add("gorathPower", &UIOrbIconController::gorathPower);
    fields.Add("icons", &UIOrbIconController::icons);
}
GORATH_REGISTER(UIOrbIconController);

std::shared_ptr<Sprite> UIOrbIconController::GetSprite(int orbID) const {
    // The ids are searched for, not used as indices, so they may have gaps and stand in any order.
    // Of two equal ids the first wins.
    const auto found = std::ranges::find(icons, orbID, &UIOrbIconInfo::orbID);
    return found == icons.end() ? nullptr : found->icon;
}

std::shared_ptr<Sprite> UIOrbIconController::GetGorathSkinSprite(int skinID) const {
    const auto found = std::ranges::find(skinIcons, skinID, &UIGorathSkinIconInfo::skinID);
    return found == skinIcons.end() ? nullptr : found->skinIcon;
}

// Null for an unknown skin, and also for a known one whose `islandIcon` is not set.
std::shared_ptr<Sprite> UIOrbIconController::GetIslandSkinSprite(int skinID) const {
    const auto found = std::ranges::find(skinIcons, skinID, &UIGorathSkinIconInfo::skinID);
    return found == skinIcons.end() ? nullptr : found->islandIcon;
}

}  // namespace gorath
