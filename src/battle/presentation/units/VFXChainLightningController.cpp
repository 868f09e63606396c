/*
 * Registers a pooled effect whose Init() returns it to the pool at once.
 */
#include "battle/presentation/units/VFXChainLightningController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(VFXChainLightningController);

}  // namespace gorath
