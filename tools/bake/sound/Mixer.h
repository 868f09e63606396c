#pragma once

#include <cstdint>
#include <vector>

#include "bake/sound/Signal.h"

namespace gorath::bake::sound {

struct Layer;

/// Plays every layer and adds them up. `tune` scales all frequencies; `seed` decides the noise.
Channels Mix(const std::vector<Layer>& layers, int channelCount, float tune, std::uint32_t seed);

}  // namespace gorath::bake::sound
