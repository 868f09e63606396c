#include "battle/presentation/scenery/render/DisableHighEndStuff.h"

#include <thread>

#include "base/reflect/Fields.h"
#include "engine/render/Screen.h"

namespace gorath {

GORATH_REGISTER(DisableHighEndStuff);

void DisableHighEndStuff::Start() {
    // The standard library may return 0 when the count is unknown, so that case loses
    // anti-aliasing too.
    if (std::thread::hardware_concurrency() <= 1) Screen::SetAntiAliasing(0);
}

}  // namespace gorath
