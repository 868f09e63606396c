/*
 * Picks clips by state and alternates "attack1" and "attack2" from one attack to the next. A
 * frozen unit leaves before the switch, so an attack that is held back does not use up a hand.
 */
#include "battle/presentation/units/animation/BerserkerAnimationController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitState.h"

namespace gorath {

GORATH_REGISTER(BerserkerAnimationController);

void BerserkerAnimationController::TriggerNextAnimation() {
    if (HoldIfFrozen()) return;
    switch (state) {
        case UnitState::Idle: return Resume("idle", slowFade);
        case UnitState::Move: return Resume("run");
        case UnitState::Capturing: return Resume("capture");
        case UnitState::Attack:
            // Set before SynchroniseAttack(), since attackClip() returns this name.
            attackAnimName = firstAttack ? "attack1" : "attack2";
            firstAttack = !firstAttack;
            return SynchroniseAttack();
        default: return;
    }
}

void BerserkerAnimationController::OnFreezeRemoved() {
    // Another freeze may still hold the unit.
    if (!unitController->isFrozen()) SetSpeed({"run"}, 1);
}

}  // namespace gorath
