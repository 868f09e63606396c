#pragma once

#include <string>

#include "base/Action.h"
#include "base/math/Color.h"

/// What a phone does that a desktop window does not.
namespace gorath::Handheld {

/// Plays a video over everything, fitted to the screen on `background`; with `cancelOnTouch` a
/// touch ends it. The desktop has no such player, so it ends at once, as a touch would end it.
void PlayFullScreenMovie(const std::string& path, Color background, bool cancelOnTouch,
                         Action<> onEnded);

}  // namespace gorath::Handheld
