/*
 * Hangs the glow on its owner's anchor and starts it; Show sets no timed return.
 */
#include "battle/presentation/units/effects/FXMinotaurAbilityGlowController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(FXMinotaurAbilityGlowController);

void FXMinotaurAbilityGlowController::Start() {
    if (anim) anim->Play("impact");
    AbilityVFXController::Start();
}

Task FXMinotaurAbilityGlowController::Show(UnitList, const UnitAbility*) {
    AttachTo(ownerAnchor());
    // The angles are relative to the parent, so they are set after the effect is attached.
    transform()->SetLocalEulerAngles({-90, 0, 0});
    Play();
    co_return;
}

}  // namespace gorath
