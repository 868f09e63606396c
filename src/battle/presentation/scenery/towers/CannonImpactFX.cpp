/*
 * Drives the burst through triggers on one animator, which Activate() enables first.
 */
#include "battle/presentation/scenery/towers/CannonImpactFX.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(CannonImpactFX);

void CannonImpactFX::Describe(Fields<CannonImpactFX>& fields) {
    fields.Base<Component>();
    fields.Add("_animator", &CannonImpactFX::_animator);
}

void CannonImpactFX::Activate() {
    _animator->SetEnabled(true);
    _animator->SetTrigger("ActivateWhenReady");
}

void CannonImpactFX::Deactivate() {
    // The animator stays enabled, so that it can still act on the trigger.
    _animator->SetTrigger("DeactivateWhenReady");
}

}  // namespace gorath
