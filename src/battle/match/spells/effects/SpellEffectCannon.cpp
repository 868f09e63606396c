/*
 * Registers the effect and its owner field with the design data; no battle code runs here.
 */
#include "battle/match/spells/effects/SpellEffectCannon.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(SpellEffectCannon);

void SpellEffectCannon::Describe(Fields<SpellEffectCannon>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("owner", &SpellEffectCannon::owner);
}

}  // namespace gorath
