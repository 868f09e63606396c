/*
 * Follows one unit's timed ability and shows its charge as a position in the staff's animation.
 * Activate switches the staff on and listens for the unit's removal, Update passes on the charge
 * while isLive is set, and removal switches the staff off again. While a release is pending, the
 * charge is still recorded but not played.
 */
#include "battle/presentation/units/attachments/ChargingStaff.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(ChargingStaff);

void ChargingStaff::Describe(Fields<ChargingStaff>& fields) {
    fields.Base<GenericUnitVisual>();
    fields.Add("rends", &ChargingStaff::rends);
}

void ChargingStaff::Awake() {
    ToggleAnimator(false);
}

void ChargingStaff::Activate(UnitController& unit) {
    // A change of owner activates it again, and it goes on listening once.
    UnSubscribe();
    // Overwritten only after UnSubscribe, which needs the old pointer to disconnect from the
    // previous unit.
    unitController = &unit;
    ToggleAnimator(true);
    isLive = true;
    unit.OnRemove.Connect(this, &ChargingStaff::OnUnitRemove);
}

void ChargingStaff::Update() {
    if (isLive) ShowCharge(unitController->abilityController->GetNextTimedAbilityValue());
}

void ChargingStaff::OnUnitRemove() {
    ToggleAnimator(false);
    isLive = false;
    UnSubscribe();
}

void ChargingStaff::UnSubscribe() {
    if (unitController) unitController->OnRemove.Disconnect(this, &ChargingStaff::OnUnitRemove);
}

void ChargingStaff::ShowCharge(float charge) {
    // A full charge goes back to the start: 0.4 stays 0.4, while 1 or more becomes 0.
    glowT = charge >= 1 ? 0 : charge;
    if (!isReleasePlaying()) staffAnimator().Play("charge", glowT);
}

void ChargingStaff::Release(AnimatorId state, float seconds) {
    staffAnimator().Play(state, 0);
    FlipBool(seconds);
}

void ChargingStaff::FlipBool(float duration) {
    // The callback is empty because the pending call itself is what isReleasePlaying looks for.
    CallLater("FlipBool", duration, [] {});
}

void ChargingStaff::ToggleAnimator(bool toggle) {
    Animator& anim = staffAnimator();
    anim.SetEnabled(toggle);
    for (const Ref<Renderer>& renderer : rends) renderer->SetEnabled(toggle);
    anim.gameObject()->SetActive(toggle);
}

}  // namespace gorath
