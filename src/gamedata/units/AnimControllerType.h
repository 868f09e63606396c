#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// Which animation controller plays a unit's clips.
GORATH_NAMED_ENUM(AnimControllerType, Generic, Defender, Minotaur, Archer, Commander, Berserker,
                  Hydra, Gargoyle, Sandworm);

}  // namespace gorath
