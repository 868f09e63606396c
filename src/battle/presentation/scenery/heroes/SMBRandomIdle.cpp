/*
 * On each entry into the state, one variant number is rolled and written to every animator handed
 * over by `Init`.
 */
#include "battle/presentation/scenery/heroes/SMBRandomIdle.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(SMBRandomIdle);

void SMBRandomIdle::Describe(Fields<SMBRandomIdle>& fields) {
    fields.Base<StateBehaviour>();
    fields.Add("parameterName", &SMBRandomIdle::parameterName);
    fields.Add("variationProbability", &SMBRandomIdle::variationProbability);
}

void SMBRandomIdle::OnStateEnter(Animator& /*animator*/) {
    // With a probability of 0.2, a roll of 0.15 picks 1, 2 or 3, while 0.5 gives 0, the plain
    // idle.
    const int variant = Random::Value() <= variationProbability ? Random::Range(1, 4) : 0;
    if (animsToSet.empty()) {
        Log::Info("null");
        return;
    }
    for (Animator* each : animsToSet) each->SetInteger("IdleVariant", variant);
}

}  // namespace gorath
