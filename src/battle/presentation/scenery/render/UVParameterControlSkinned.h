#pragma once

#include "battle/presentation/scenery/render/UVParameterControl.h"

namespace gorath {

/// The same for a skinned mesh, which needs nothing more.
class UVParameterControlSkinned : public UVParameterControl {};

}  // namespace gorath
