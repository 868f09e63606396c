/*
 * Chooses a gargoyle's clips by state, with rest depending on whether the unit is fortified.
 * Attacks go through the base class's wind-up, which comes back to the override here to add the
 * sound.
 */
#include "battle/presentation/units/animation/GargoyleAnimationController.h"

#include <string>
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
        case UnitState::Attack: attackName = "attackMelee"; return SynchroniseAttack();
        default: return;
    }
}

void GargoyleAnimationController::Rest() {
    idleName = isFortified() ? "idle_fortified" : "idle";
    if (!isFortified()) return FadeFromStart(idleName, quickFade);
    // The first fortified rest plays the fortify clip; later ones go straight to its idle, because
    // nothing here clears the flag.
    if (std::exchange(hasPlayedFortified, true)) return Resume(idleName);
    FadeFromStart("fortify", quickFade);
    // With a fortify clip of 2 seconds the wait is 1.6 and the fade 0.4, so both end together.
    StartTask(WaitAndPlayAnimation(std::string(idleName), LengthOf("fortify") - settleSeconds,
                                   UnitState::Idle, settleSeconds));
}

void GargoyleAnimationController::PlayAttackAnimation() {
    // A frozen gargoyle does not strike, and so makes no sound of striking either.
    if (unitController->isFrozen()) return;
    UnitAnimationController::PlayAttackAnimation();
    UnitAudioManager::PlayGargoyleRangedAttack(unitController->id, 0);
}

}  // namespace gorath
