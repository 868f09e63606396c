#pragma once

#include "engine/host/SteppedHost.h"

namespace gorath {

/// Loads the offline player into the profile. False when it did not arrive.
bool LoadOfflinePlayer(SteppedHost& host);

/// Loads the offline player and steps the main menu in, past its intro and drawn once, so that
/// shaders and models are in. False when it did not show.
bool OpenMainMenu(SteppedHost& host);

}  // namespace gorath
