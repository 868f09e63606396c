/*
 * Draws one idle variant on request and writes it to all the listed animators, so that they agree.
 */
#include "battle/presentation/scenery/heroes/SetRandomIdleInt.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(SetRandomIdleInt);

void SetRandomIdleInt::Describe(Fields<SetRandomIdleInt>& fields) {
    fields.Base<Component>();
    fields.Add("anims", &SetRandomIdleInt::anims);
    fields.Operation("SetNewIdleStateInt", &SetRandomIdleInt::SetNewIdleStateInt);
}

Task SetRandomIdleInt::FlipBool() {
    co_await Seconds(1);
}

void SetRandomIdleInt::SetNewIdleStateInt() {
    // Gives 0 to 3. Zero is one draw among four here, whereas `SMBRandomIdle` favours it through a
    // probability.
    const int variant = Random::Range(0, 4);
    for (Animator* animator : anims) animator->SetInteger("IdleVariant", variant);
}

}  // namespace gorath
