#include "battle/presentation/units/effects/FXShieldBotAttackController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXShieldBotAttackController);

void FXShieldBotAttackController::Describe(Fields<FXShieldBotAttackController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("duration", &FXShieldBotAttackController::duration);
}

Task FXShieldBotAttackController::Show(UnitList, const UnitAbility*) {
    AttachTo(owner->transform());
    transform()->SetRotation(owner->modelController->transform()->rotation());
    MirrorForSide();
    // The swipe has no wind-up of its own, and the blow lands this far into the cycle, which
    // shortens with the attack speed; shown at the cycle's start it would sweep through thin air.
    co_await Seconds(owner->GetImpactDelay());

    // A quickened unit may strike again before the last swipe is over.
    CancelCalls();
    ToggleAnimator(false);
    ToggleAnimator(true);
    anim->SetTrigger("impact");
    CallLater("Hide", duration, [this] {
        ToggleAnimator(false);
        // Its reset: it forgets the unit, but stays hung below it for the next blow.
        owner = nullptr;
    });
}

}  // namespace gorath
