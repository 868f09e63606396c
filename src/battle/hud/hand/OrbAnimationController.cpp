/*
 * Translates an orb's state changes into parameters of the Animator that Awake finds among its
 * children, so Awake has to run before the other calls.
 */
#include "battle/hud/hand/OrbAnimationController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"

namespace gorath {

void OrbAnimationController::Describe(Fields<OrbAnimationController>& fields) {
    fields.Base<Component>();
    fields.Operation("SetActive", &OrbAnimationController::SetActive);
    fields.Operation("CastOrb", &OrbAnimationController::CastOrb);
    fields.Operation("SpawnOrb", &OrbAnimationController::SpawnOrb);
    fields.Add("orbIsActive", &OrbAnimationController::orbIsActive);
}
GORATH_REGISTER(OrbAnimationController);

void OrbAnimationController::Awake() {
    animator = GetComponentInChildren<Animator>();
}

void OrbAnimationController::SetActive(bool toggle) {
    // The exchange stores the new value and hands back the old one, so a repeated call does not
    // fire the idle trigger again. While the flag has its default, a first SetActive(false) does
    // nothing either.
    if (std::exchange(orbIsActive, toggle) == toggle) return;
    animator->SetBool("isActive", toggle);
    animator->SetTrigger("idle");
}

void OrbAnimationController::CastOrb() {
    animator->SetTrigger("cast");
}

void OrbAnimationController::SpawnOrb() {
    animator->SetTrigger("spawn");
}

void OrbAnimationController::SetIcon(int) {}

}  // namespace gorath
