/*
 * Registers the laser's sweep settings; the effect overrides no Affect method, and its presence in
 * a spell marks that spell as a laser.
 */
#include "battle/match/spells/effects/SpellEffectLaneLaser.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(SpellEffectLaneLaser);

void SpellEffectLaneLaser::Describe(Fields<SpellEffectLaneLaser>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("travelLaneDuration", &SpellEffectLaneLaser::travelLaneDuration);
    fields.Add("maxRepeatsPrLane", &SpellEffectLaneLaser::maxRepeatsPrLane);
}

}  // namespace gorath
