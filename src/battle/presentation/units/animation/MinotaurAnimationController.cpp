/*
 * Picks clips by state, with firstAttack choosing charge over run until an attack or the special
 * clip clears it for good.
 */
#include "battle/presentation/units/animation/MinotaurAnimationController.h"

#include <string>

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitState.h"
#include "engine/animation/ClipPlayer.h"

namespace gorath {

GORATH_REGISTER(MinotaurAnimationController);

void MinotaurAnimationController::TriggerNextAnimation() {
    if (HoldIfFrozen()) return;
    switch (state) {
        case UnitState::Idle: return Resume("idle");
        case UnitState::Move: return Resume(firstAttack ? "charge" : "run");
        case UnitState::Capturing: return Resume("capture", slowFade);
        // At its own speed too: after a freeze nothing else would set the clip going again.
        case UnitState::Attack: firstAttack = false; return FadeFromStart("attack", quickFade);
        default: return;
    }
}

double MinotaurAnimationController::TriggerSpecificAnimation(const std::string&) {
    // A strike still scheduled from a wind-up would otherwise cut into this clip.
    CancelAttack();
    // A freeze may have left the clip at speed 0; at 1 it lasts the length returned.
    SetSpeed({"attackCharge"}, 1);
    anim->Play("attackCharge");
    firstAttack = false;
    return LengthOf("attackCharge");
}

}  // namespace gorath
