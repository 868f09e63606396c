/*
 * Removes the whole game object in Start, not just this component.
 */
#include "battle/presentation/scenery/render/DisableOnStart.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(DisableOnStart);

void DisableOnStart::Start() {
    Destroy(gameObject());
}

}  // namespace gorath
