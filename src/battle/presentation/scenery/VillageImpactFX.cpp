/*
 * Registers VillageImpactFX for reflection; its Init just returns it to the pool.
 */
#include "battle/presentation/scenery/VillageImpactFX.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(VillageImpactFX);

}  // namespace gorath
