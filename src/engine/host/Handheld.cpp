#include "engine/host/Handheld.h"

namespace gorath::Handheld {

void PlayFullScreenMovie(const std::string& /*path*/, Color /*background*/, bool /*cancelOnTouch*/,
                         Action<> onEnded) {
    if (onEnded) onEnded();
}

}  // namespace gorath::Handheld
