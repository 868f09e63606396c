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
    // A change of owner activates it again.
    if (unitController) return;
    unitController = &unit;
    unit.OnRemove.Connect(this, &ChargingStaff::OnUnitRemove);
    ToggleAnimator(true);
    isLive = true;
    StartTask(FollowCharge());
}

// It keeps listening while its object is switched off: a staff that stopped then would stay lit,
// and never learn that its unit had left.
void ChargingStaff::OnUnitRemove() {
    UnSubscribe();
    unitController = nullptr;
    StopAllTasks();
    CancelCalls();
    ToggleAnimator(false);
    isLive = false;
}

void ChargingStaff::UnSubscribe() {
    if (unitController) unitController->OnRemove.Disconnect(this, &ChargingStaff::OnUnitRemove);
}

Task ChargingStaff::FollowCharge() {
    while (true) {
        co_await NextFrame();
        ShowCharge(unitController->abilityController->GetNextTimedAbilityValue());
    }
}

void ChargingStaff::ShowCharge(float charge) {
    glowT = charge >= 1 ? 0 : charge;
    if (!isReleasePlaying()) anim->Play("charge", glowT);
}

void ChargingStaff::Release(AnimatorId state, float seconds) {
    anim->Play(state, 0);
    FlipBool(seconds);
}

void ChargingStaff::FlipBool(float duration) {
    CallLater("FlipBool", duration, [] {});
}

void ChargingStaff::ToggleAnimator(bool toggle) {
    anim->SetEnabled(toggle);
    for (const Ref<Renderer>& renderer : rends) renderer->SetEnabled(toggle);
    anim->gameObject()->SetActive(toggle);
}

}  // namespace gorath
