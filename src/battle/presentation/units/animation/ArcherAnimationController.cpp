/*
 * Chooses the archer's clips by state. The attack state leads to Draw(), which fills the time
 * until the next shot; a move sets firstAttack again, so that the draw after a march has its own
 * clip. A freeze stops the clips by setting their speed to 0, and its removal sets them back to 1.
 */
#include "battle/presentation/units/animation/ArcherAnimationController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitState.h"
#include "engine/animation/ClipPlayer.h"

namespace gorath {

GORATH_REGISTER(ArcherAnimationController);

void ArcherAnimationController::TriggerNextAnimation() {
    CancelAttack();
    switch (state) {
        case UnitState::Idle: return Resume("idle", slowFade);
        case UnitState::Move: firstAttack = true; return Resume("run");
        case UnitState::Attack: return Draw();
        case UnitState::Capturing: return Resume("capture");
        default: return;
    }
}

void ArcherAnimationController::Draw() {
    const float remaining = SecondsUntilAttack();
    // With no time left to draw, the attack plays at once and firstAttack stays as it was for a
    // later draw.
    if (remaining <= 0) return PlayAttackAnimation();
    SetSpeed({"attack"}, 1);
    SetTime("attack", 0);
    if (std::exchange(firstAttack, false)) {
        anim->Play("firstattack");
        StartTask(FinishAttack());
    } else {
        // The fade and the scheduled attack share one span, so the blend is complete when the shot
        // is due.
        FadeTo("attack", remaining);
        ScheduleAttack(remaining);
    }
}

Task ArcherAnimationController::FinishAttack() {
    return WaitAndPlayAnimation("attackout", LengthOf("firstattack"), UnitState::Attack, 0.1f);
}

void ArcherAnimationController::ContinueAttackAnimation() {
    if (unitController->isFrozen()) return;
    const float length = LengthOf("attack");
    // The speed makes the last third take about 1 / AttackSpeed seconds: with a 1.5 s clip and an
    // AttackSpeed of 2, the 0.51 s left run at speed 0.99 and take 0.52 s.
    SetSpeed({"attack"},
             0.33f * length * unitController->GetStat(DestructibleStatType::AttackSpeed));
    SetTime("attack", 0.66f * length);
    FadeTo("attack", quickFade);
}

void ArcherAnimationController::ConditionAdded(const DestructibleCondition& condition) {
    if (!condition.Is<DestructibleFreezeCondition>()) return;
    SetSpeed({"attack", "firstattack", "attackout", "run"}, 0);
}

void ArcherAnimationController::OnFreezeRemoved() {
    if (IsThawing()) SetSpeed({"attack", "firstattack", "attackout", "run"}, 1);
}

void ArcherAnimationController::OnStatRestored(DestructibleStatType statType) {
    if (statType == DestructibleStatType::MovementSpeed) SetSpeed({"run"}, 1);
    UnitAnimationController::OnStatRestored(statType);
}

}  // namespace gorath
