#pragma once

#include "gamedata/AbTests.h"

namespace gorath {

/// As the online settings in force have them. Main thread only.
AbPercentages CurrentAbPercentages();

}  // namespace gorath
