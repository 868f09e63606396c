#include "battle/presentation/scenery/render/UVParameterControlSkinned.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(UVParameterControlSkinned);

}  // namespace gorath
