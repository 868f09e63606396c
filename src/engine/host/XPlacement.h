#pragma once

#include <optional>

#include "base/math/Rect.h"

struct SDL_Window;

namespace gorath::xplacement {

/// Where the window really stands on an X server, in desktop units from the desktop's top left;
/// nothing for a window elsewhere. What SDL itself reports can be what it asked a window manager
/// for, which none may have granted.
std::optional<Rect> RealPlace(SDL_Window* window);

/// Moves and resizes the window on the X server itself, as a window manager would, where there is
/// none. Does nothing off an X server.
void Place(SDL_Window* window, const Rect& place);

}  // namespace gorath::xplacement
