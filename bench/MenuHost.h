#pragma once

#include "engine/host/SteppedHost.h"

namespace gorath {

/// Loads the offline player and steps the main menu in, past its intro and drawn once, so that
/// shaders and models are in. False when it did not show.
bool OpenMainMenu(SteppedHost& host);

}  // namespace gorath
