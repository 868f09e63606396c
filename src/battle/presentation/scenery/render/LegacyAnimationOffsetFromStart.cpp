/*
 * Moves the default clip's time to a random point between 0 and its length in Start; a player
 * without a default clip is left alone.
 */
#include "battle/presentation/scenery/render/LegacyAnimationOffsetFromStart.h"

#include "base/reflect/Fields.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(LegacyAnimationOffsetFromStart);

void LegacyAnimationOffsetFromStart::Start() {
    if (ClipState* state = GetComponent<ClipPlayer>()->defaultState()) {
        state->time = Random::Range(0.0f, state->length());
    }
}

}  // namespace gorath
