/*
 * Plays one animator state and switches the animator off again after `length`. Awake finds the
 * animator before Start calls Deactivate, so the piece begins switched off, and Activate later
 * schedules that same Deactivate.
 */
#include "battle/presentation/scenery/islands/damage/IslandMecanimVisual.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(IslandMecanimVisual);

void IslandMecanimVisual::Describe(Fields<IslandMecanimVisual>& fields) {
    fields.Base<GenericEnvironmentVisual>();
    fields.Add("stateToPlay", &IslandMecanimVisual::stateToPlay);
    fields.Add("length", &IslandMecanimVisual::length);
}

void IslandMecanimVisual::Awake() {
    anim = GetComponentInChildren<Animator>();
}

void IslandMecanimVisual::Activate() {
    // The animator is switched on before it is told which state to play.
    ToggleAnimator(true);
    anim->Play(stateToPlay);
    WaitAndDeactivate(length);
}

void IslandMecanimVisual::Deactivate() {
    ToggleAnimator(false);
}

void IslandMecanimVisual::ToggleAnimator(bool on) {
    // Start comes through here as well, so a missing animator is passed over.
    if (anim) SwitchAnimator(anim, on);
}

void IslandMecanimVisual::WaitAndDeactivate(float delay) {
    CallLater("Deactivate", delay, [this] { Deactivate(); });
}

}  // namespace gorath
