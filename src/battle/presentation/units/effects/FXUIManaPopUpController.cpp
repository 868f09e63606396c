/*
 * Turns the last mana entry of an ability into a signed number and floats it over the owner's HUD
 * element. Show settles the text and the place first, then starts tweens that fade and lift the
 * pop-up while it merely waits. ResetPoolable stops tweens on the same two objects and puts the
 * opacity back to zero, which is where the next fade-in starts.
 */
#include "battle/presentation/units/effects/FXUIManaPopUpController.h"

#include <cmath>
#include <string>

#include "base/math/Math.h"
#include "base/math/Vector2.h"
#include "base/reflect/Fields.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/units/UIUnitController.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/presentation/units/effects/AbilityEffects.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/abilities/effects/AbilityManaChange.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

constexpr Vector2 rise{0, 40};
constexpr float secondsBeforeFading = 0.6f;

}  // namespace

GORATH_REGISTER(FXUIManaPopUpController);

void FXUIManaPopUpController::Describe(Fields<FXUIManaPopUpController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("iconMana", &FXUIManaPopUpController::iconMana);
    fields.Add("txtAmount", &FXUIManaPopUpController::txtAmount);
    fields.Add("rectTransform", &FXUIManaPopUpController::rectTransform);
    fields.Add("canvasGroup", &FXUIManaPopUpController::canvasGroup);
    fields.Add("upTravelTime", &FXUIManaPopUpController::upTravelTime);
    fields.Add("alphaFadeInTime", &FXUIManaPopUpController::alphaFadeInTime);
    fields.Add("alphaFadeOutTime", &FXUIManaPopUpController::alphaFadeOutTime);
}

Task FXUIManaPopUpController::Show(UnitList, const UnitAbility* unitAbility) {
    amountString.clear();
    const auto entries = FindEffects<AbilityManaChange>(unitAbility);
    // An ability without a mana entry has no amount to show: the pop-up goes back unseen.
    if (entries.empty()) {
        co_await ReturnAfter(0);
        co_return;
    }
    amountString = DescribeAmount(entries.back()->amount);
    txtAmount->text = amountString;
    // The scale is set after the change of parent, so the pop-up has its own full size under the
    // HUD whatever scale it had before.
    transform()->SetParent(UIGameController::instance()->transform(), true);
    transform()->SetLocalScale(Vector3::one);
    if (const auto overlay = owner->uiUnitController)
        transform()->SetPosition(overlay->transform()->position());

    Tween::On(canvasGroup, alphaFadeInTime).Alpha(1);
    // The rise is relative, so it must start after the pop-up is placed. With the default times it
    // ends at 0.8 s, while the fade-out runs from 0.6 s to 1.2 s: the last 0.4 s fade at a
    // standstill.
    Tween::On(rectTransform, upTravelTime).AnchoredPosition(rise).Relative().Eased(Ease::SineOut);
    co_await Seconds(secondsBeforeFading);
    Tween::On(canvasGroup, alphaFadeOutTime).Alpha(0);
    co_await ReturnAfter(alphaFadeOutTime);
}

std::string FXUIManaPopUpController::DescribeAmount(int amount) const {
    // Zero gives an empty text, yet Show carries on and the pop-up still runs its course.
    if (amount == 0) return "";
    auto shown = static_cast<float>(amount);
    if (owner->data().orbIsAncient()) {
        // The local player's level for both sides, as in the mana that is credited.
        const int level = PlayerManager::GetLocalPlayer()->settings.ancientUnitUpgrade;
        shown = owner->data().ModifyStatValueBasedOnLevel(level, DestructibleStatType::ManaPrAttack,
                                                          shown);
    }
    // The sign comes from the unscaled amount and the digits from the scaled one without its sign,
    // so a plain -3 reads "-3" and not "--3".
    return (amount > 0 ? "+" : "-") + std::to_string(std::abs(Math::ToInt(shown)));
}

void FXUIManaPopUpController::ResetPoolable() {
    AbilityVFXController::ResetPoolable();
    // A pop-up taken back before its tweens end would otherwise be lit and moved by them during
    // its next showing.
    Tween::KillAll(canvasGroup.get());
    Tween::KillAll(rectTransform.get());
    // Comes after the tweens are stopped, so that none of them can light it again.
    canvasGroup->SetAlpha(0);
}

}  // namespace gorath
