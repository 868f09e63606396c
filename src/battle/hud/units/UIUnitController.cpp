/*
 * Ties a pooled overlay to one unit and passes the unit's health on to its row of dots. Init has
 * to come first, because the health methods read the unit it stores. The follower moves the
 * overlay and is driven by UIUnitManager; ManualUpdate here only turns the crosshair.
 */
#include "battle/hud/units/UIUnitController.h"

#include "base/math/Color.h"
#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/units/UIFollowWorldObject.h"
#include "battle/hud/units/UIUnitHPManager.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/config/Globals.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

Color SideColor(bool isLocal) {
    return isLocal ? Globals::playerColorLocal : Globals::playerColorRemote;
}

}  // namespace

void UIUnitController::Describe(Fields<UIUnitController>& fields) {
    fields.Base<Poolable>();
    fields.Add("crosshairTransform", &UIUnitController::crosshairTransform);
    fields.Add("heightMultiplier", &UIUnitController::heightMultiplier);
    fields.Add("allScaleMultiplier", &UIUnitController::allScaleMultiplier);
    fields.Add("hpTransform", &UIUnitController::hpTransform);
    fields.Add("imageCrosshairBackground", &UIUnitController::imageCrosshairBackground);
    fields.Add("textFeedback", &UIUnitController::textFeedback);
}
GORATH_REGISTER(UIUnitController);

void UIUnitController::Awake() {
    unitHPManager = GetComponentInChildren<UIUnitHPManager>();
    followGameObject = GetComponent<UIFollowWorldObject>();
}

void UIUnitController::Start() {
    // The handler disconnects itself, so it puts the crosshair out once.
    InGameEvents::OnGameOver().Connect(this, [this](const auto&) {
        ToggleCrosshairs(false);
        InGameEvents::OnGameOver().DisconnectAll(this);
    });
}

void UIUnitController::OnDestroy() {
    // The handler holds a pointer to this overlay and must not outlive it when the overlay goes
    // before the match ends.
    InGameEvents::OnGameOver().DisconnectAll(this);
}

void UIUnitController::Init(UnitController& unit) {
    unitController = &unit;
    // Drops the dots of an earlier unit without bursts. It also leaves the row empty, so the first
    // health report fills it without announcing each dot as a gain.
    unitHPManager->Clear();
    const float side = unit.isLocalPlayer() ? 1 : -1;
    // A scale of -1 mirrors the row of a remote unit, so its dots run from right to left.
    unitHPManager->transform()->SetLocalScale({side, 1, 1});
    Follow(unit, side);
    ToggleCrosshairs(false);
    imageCrosshairBackground->color = SideColor(unit.isLocalPlayer());
    textFeedback->text.clear();
    textFeedback->SetEnabled(false);
}

void UIUnitController::ScaleToLane(UnitController& unit) {
    Follow(unit, 1);
}

void UIUnitController::Follow(const UnitController& unit, float side) {
    // The shift goes to the row alone, and the follower gets a zero offset. With the default
    // multipliers, a HpDotsOffsetY of 1 raises the row by 1 * 1.8 * 44 = 79.2, and a HpDotsOffsetX
    // of 0.5 with side -1 moves it by -22.
    const Vector3 offset{side * unit.data().HpDotsOffsetX,
                         unit.data().HpDotsOffsetY * heightMultiplier, 0};
    hpTransform->SetLocalPosition(offset * allScaleMultiplier);
    followGameObject->SetObjectToFollow(unit.transform(), {});
}

void UIUnitController::UpdateHitPoints(int current, int max) {
    // A unit may come out of shelter again, as when it is flung back to the start of a lane.
    followGameObject->SetObjectToFollow(unitController->transform(), {});
    // The row turns faint while the unit is underground.
    unitHPManager->SetHP(current, max, unitController->isLocalPlayer(),
                         !unitController->behaviourController->isUnderground);
}

void UIUnitController::RemoveHitPoints() {
    // Zero health empties the row, dot by dot. The overlay stays borrowed until
    // UIUnitManager::Unsubscribe returns it.
    unitHPManager->SetHP(0, 0, unitController->isLocalPlayer(), true);
    followGameObject->SetObjectToFollow(nullptr, {});
}

void UIUnitController::ManualUpdate() {
    if (crosshairTransform->gameObject()->activeSelf())
        crosshairTransform->Rotate({0, 0, 100 * Time::unscaledDeltaTime()});
}

void UIUnitController::ToggleCrosshairs(bool on) {
    ShowCrosshair(*crosshairTransform, on, true);
}

void UIUnitController::ShowTextFeedback(const std::string& text, bool local) {
    const Ref<LayoutRect> rect = textFeedback->layoutRect();
    // A fade or rise left from an earlier text would go on acting on the new one.
    Tween::KillAll(textFeedback);
    Tween::KillAll(rect);
    textFeedback->SetEnabled(true);
    textFeedback->text = text;
    // Also restores the alpha that an earlier fade took away.
    textFeedback->color = Color::white;
    textFeedback->outlineColor = SideColor(local);

    // The rise is relative, so without a fresh start each text would begin 50 higher than the
    // last. The text climbs for 2 seconds and fades during the last half second, from 1.5 to 2.
    rect->transform()->SetLocalPosition(hpTransform->localPosition());
    Tween::On(rect, 2).AnchoredPosition({0, 50}).Relative().Eased(Ease::BackOut);
    Tween::On(textFeedback, 0.5f).Alpha(0).Delay(1.5f);
}

}  // namespace gorath
