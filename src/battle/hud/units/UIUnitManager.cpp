/*
 * Lends overlays and name labels from pools and keeps a list of those in use. Before the stage
 * builds its picture, FollowUnits moves each listed element to its unit. Subscribe and ShowName
 * add to the lists, and Unsubscribe and HideName take out again, so an element that is not listed
 * no longer follows.
 */
#include "battle/hud/units/UIUnitManager.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/units/UIFollowWorldObject.h"
#include "battle/hud/units/UIUnitController.h"
#include "battle/hud/units/UIUnitNameText.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiStage.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

void UIUnitManager::Describe(Fields<UIUnitManager>& fields) {
    fields.Base<Component>();
    fields.Add("uiDotPool", &UIUnitManager::uiDotPool);
    fields.Add("uiDotEffectPool", &UIUnitManager::uiDotEffectPool);
    fields.Add("uiUnitPool", &UIUnitManager::uiUnitPool);
    fields.Add("uiNamePool", &UIUnitManager::uiNamePool);
}
GORATH_REGISTER(UIUnitManager);

void UIUnitManager::Awake() {
    // Only the picture depends on where an overlay is, so a frame that is not drawn leaves them be.
    UiStage::current().willBuild.Connect(this, &UIUnitManager::FollowUnits);
}

void UIUnitManager::FollowUnits() {
    // Calls the follower directly, because the overlay's own ManualUpdate turns the crosshair and
    // moves nothing.
    for (const auto& overlay : uiUnitList) overlay->followGameObject->ManualUpdate();
    for (const auto& label : uiNameList) label->follower->ManualUpdate();
}

Ref<UIUnitController> UIUnitManager::Subscribe(UnitController& unit) {
    const Ref<UIUnitController> overlay = Borrow<UIUnitController>(*uiUnitPool, transform());
    // Bound to its unit before it is listed, so FollowUnits never meets an overlay that still has
    // its former target.
    overlay->Init(unit);
    uiUnitList.push_back(overlay);
    return overlay;
}

void UIUnitManager::Unsubscribe(UnitController& unit) {
    // Overlays are matched by the address of the unit that Init stored.
    const auto found = std::ranges::find_if(
        uiUnitList, [&](const auto& overlay) { return overlay->unitController.get() == &unit; });
    if (found == uiUnitList.end())
        return ExtensionMethods::LogError("Cannot find UI Unit Controller!", this);
    (*found)->ReturnToPool();
    // Comes last, as erasing invalidates the iterator through which the overlay was returned.
    uiUnitList.erase(found);
}

Ref<UIUnitNameText> UIUnitManager::ShowName(UnitController& unit) {
    const Ref<UIUnitNameText> label = Borrow<UIUnitNameText>(*uiNamePool, transform());
    label->Show(unit);
    uiNameList.push_back(label);
    return label;
}

void UIUnitManager::HideName(UIUnitNameText* label) {
    if (!label) return;
    // Hide also returns the label to its pool, so only the list entry is left to remove.
    label->Hide();
    std::erase(uiNameList, label);
}

}  // namespace gorath
