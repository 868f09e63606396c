/*
 * Registers SpellFXBoulderExplosion for reflection; its Init just returns it to the pool.
 */
#include "battle/presentation/scenery/SpellFXBoulderExplosion.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(SpellFXBoulderExplosion);

}  // namespace gorath
