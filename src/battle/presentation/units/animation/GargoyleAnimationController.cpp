#include "battle/presentation/units/animation/GargoyleAnimationController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitState.h"
#include "foundation/sound/UnitAudioManager.h"

namespace gorath {
namespace {

constexpr float settleSeconds = 0.4f;

}  // namespace

GORATH_REGISTER(GargoyleAnimationController);

void GargoyleAnimationController::TriggerNextAnimation() {
    switch (state) {
        case UnitState::Idle: return Rest();
        case UnitState::Move: return Resume("run");
        case UnitState::Attack: return SynchroniseAttack();
        default: return;
    }
}

void GargoyleAnimationController::Rest() {
    if (!isFortified()) return FadeFromStart("idle", quickFade);
    if (std::exchange(hasPlayedFortified, true)) return Resume("idle_fortified");
    FadeFromStart("fortify", quickFade);
    StartTask(WaitAndPlayAnimation("idle_fortified", LengthOf("fortify") - settleSeconds,
                                   UnitState::Idle, settleSeconds));
}

void GargoyleAnimationController::PlayAttackAnimation() {
    if (unitController->isFrozen()) return;
    UnitAnimationController::PlayAttackAnimation();
    UnitAudioManager::PlayGargoyleRangedAttack(unitController->id, 0);
}

}  // namespace gorath
