#pragma once

#include "battle/presentation/scenery/render/AlphaParameterControl.h"

namespace gorath {

/// The same for a skinned mesh, which needs nothing more.
class AlphaParameterControlSkinned : public AlphaParameterControl {};

}  // namespace gorath
