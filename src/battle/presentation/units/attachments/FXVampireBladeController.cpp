/*
 * Shows a timed flash on a blade. Each Play starts a task that waits for the delay, switches the
 * animator and renderers on, plays "impact" from its start, and switches them off after the
 * duration.
 */
#include "battle/presentation/units/attachments/FXVampireBladeController.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(FXVampireBladeController);

void FXVampireBladeController::Describe(Fields<FXVampireBladeController>& fields) {
    fields.Base<GenericUnitVisual>();
    fields.Add("anim", &FXVampireBladeController::anim);
    fields.Add("delay", &FXVampireBladeController::delay);
    fields.Add("duration", &FXVampireBladeController::duration);
    fields.Add("renderers", &FXVampireBladeController::renderers);
}

Task FXVampireBladeController::Flash() {
    co_await Seconds(delay);
    // Comes before the animation is played, because the animator and its object are switched off
    // between flashes.
    Toggle(true);
    anim->Play("impact", 0);
    co_await Seconds(duration);
    Toggle(false);
}

void FXVampireBladeController::Toggle(bool on) {
    anim->gameObject()->SetActive(on);
    anim->SetEnabled(on);
    for (const Ref<Renderer>& renderer : renderers) renderer->SetEnabled(on);
}

}  // namespace gorath
