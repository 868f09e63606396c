/*
 * Plays a burst on an animator that is kept off between uses. `Init` binds it to a hero, `Show`
 * plays the burst, tints the hero through its skin controller and schedules the switch-off.
 */
#include "battle/presentation/scenery/heroes/effects/GorathManaPotionFXController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(GorathManaPotionFXController);

void GorathManaPotionFXController::Describe(Fields<GorathManaPotionFXController>& fields) {
    fields.Base<Component>();
    fields.Add("anim", &GorathManaPotionFXController::anim);
    fields.Add("clip", &GorathManaPotionFXController::clip);
    fields.Add("duration", &GorathManaPotionFXController::duration);
}

void GorathManaPotionFXController::Start() {
    // Keeps the burst from playing until `Show` or `Test` asks for it.
    SwitchAnimator(anim, false);
}

void GorathManaPotionFXController::Init(GorathAnimationController& controller) {
    animationController = &controller;
}

void GorathManaPotionFXController::Test() {
    SwitchAnimator(anim, true);
    anim->Play("impact", 0.0f);
}

void GorathManaPotionFXController::Show() {
    // The tint below needs the hero's controller, so an unbound copy shows nothing at all.
    if (!animationController) return;
    SwitchAnimator(anim, true);
    anim->Play("impact", 0.0f);
    animationController->skinController->DoManaTintColor();
    // Counted from this call: with the default of 2.6, the animator goes off 2.6 seconds after the
    // burst starts, whatever the clip's length.
    CallLater("Hide", duration, [this] { SwitchAnimator(anim, false); });
}

}  // namespace gorath
