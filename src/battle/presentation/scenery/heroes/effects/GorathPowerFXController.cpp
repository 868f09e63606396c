/*
 * Runs the default power effect: an animator that is off at rest, switched on by `Show` and off
 * again after `duration`. `Init` binds the effect to its hero and may place it according to the
 * player's side; `Flash` reaches the hero's skin through that binding. Subclasses replace `Show`,
 * `Stop` or `Start` as they need.
 */
#include "battle/presentation/scenery/heroes/effects/GorathPowerFXController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(GorathPowerFXController);

void GorathPowerFXController::Describe(Fields<GorathPowerFXController>& fields) {
    fields.Base<Component>();
    fields.Add("anim", &GorathPowerFXController::anim);
    fields.Add("duration", &GorathPowerFXController::duration);
    fields.Add("clip", &GorathPowerFXController::clip);
    fields.Add("flashColor", &GorathPowerFXController::flashColor);
    fields.Add("flashCurve", &GorathPowerFXController::flashCurve);
    fields.Add("useCustomPlacementInfo", &GorathPowerFXController::useCustomPlacementInfo);
    fields.Add("customPlacement", &GorathPowerFXController::customPlacement);
    fields.Operation("Flash", &GorathPowerFXController::Flash);
}

void GorathPowerFXController::PlacementInfo::Describe(Fields<PlacementInfo>& fields) {
    fields.Add("position", &PlacementInfo::position);
    fields.Add("remotePosition", &PlacementInfo::remotePosition);
    fields.Add("scale", &PlacementInfo::scale);
    fields.Add("remoteScale", &PlacementInfo::remoteScale);
}

void GorathPowerFXController::Start() {
    // A clip overrides the configured duration: with a clip of 2 seconds and a duration of 5,
    // `Show` hides the effect after 2. Subclasses with a `Start` of their own that does not call
    // this one go without that step.
    if (clip) duration = clip->length;
    SwitchAnimator(anim, false);
}

void GorathPowerFXController::Init(GorathAnimationController& controller) {
    animationController = &controller;
    // The binding above is made in either case; without custom placement the transform stays as it
    // was set up.
    if (!useCustomPlacementInfo) return;
    // Position and scale are both chosen by side, so the remote player's effect can be mirrored or
    // moved independently of the local one.
    const bool isLocal = controller.settings.isLocalPlayer();
    transform()->SetLocalPosition(isLocal ? customPlacement.position
                                          : customPlacement.remotePosition);
    transform()->SetLocalScale(isLocal ? customPlacement.scale : customPlacement.remoteScale);
}

void GorathPowerFXController::Show() {
    // An effect without an animator is allowed and shows nothing here.
    if (!anim) return;
    SwitchAnimator(anim, true);
    anim->Play("impact", 0.0f);
    CallLater("Hide", duration, [this] { SwitchAnimator(anim, false); });
}

void GorathPowerFXController::Stop() {
    // The trigger goes out before the animator is switched off.
    if (anim) anim->SetTrigger("stop");
    SwitchAnimator(anim, false);
}

void GorathPowerFXController::Flash() {
    // A copy not bound to a hero has no skin to flash, so the clip's event passes without effect.
    if (!animationController) return;
    animationController->skinController->DoCustomFlash(0.15f, flashColor, flashCurve, true);
}

}  // namespace gorath
