#include "battle/presentation/scenery/render/AlphaParameterControlSkinned.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(AlphaParameterControlSkinned);

}  // namespace gorath
