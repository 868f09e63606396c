/*
 * Describes how a unit spell chooses its targets, how it spreads to them and which effects it
 * carries. The propagation is a nested record with its own description.
 */
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

// The type decides which of the other numbers matter, but all are described in every case, so
// unused ones simply keep 0.
void SpellPropagation::Describe(Fields<SpellPropagation>& fields) {
    fields.Add("type", &SpellPropagation::type);
    fields.Add("numTargets", &SpellPropagation::numTargets);
    fields.Add("delay", &SpellPropagation::delay);
    fields.Add("speed", &SpellPropagation::speed);
}

GORATH_REGISTER(UnitSpellData);

void UnitSpellData::Describe(Fields<UnitSpellData>& fields) {
    fields.Base<SpellData>();
    fields.Add("playerTarget", &UnitSpellData::playerTarget);
    fields.Add("requiresTargets", &UnitSpellData::requiresTargets);
    fields.Add("lanes", &UnitSpellData::lanes);
    fields.Add("targetDying", &UnitSpellData::targetDying);
    fields.Add("targetEntering", &UnitSpellData::targetEntering);
    fields.Add("targetLeaving", &UnitSpellData::targetLeaving);
    fields.Add("filter", &UnitSpellData::filter);
    fields.Add("propagation", &UnitSpellData::propagation);
    fields.Add("effects", &UnitSpellData::effects);
}

}  // namespace gorath
