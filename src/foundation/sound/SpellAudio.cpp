/*
 * Ties a set of sounds to its spell by id alone: `SetSpell` stores the id, and `name` looks the
 * spell up on each call, so no copy of the name can go stale.
 */
#include "foundation/sound/SpellAudio.h"

#include "base/reflect/Fields.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/spells/SpellData.h"

namespace gorath {

void SpellAudio::Describe(Fields<SpellAudio>& fields) {
    fields.Add("spell", &SpellAudio::spell);
    fields.Add("impact", &SpellAudio::impact);
    fields.Add("sustain", &SpellAudio::sustain);
    fields.Add("termination", &SpellAudio::termination);
}
GORATH_REGISTER(SpellAudio);

std::string SpellAudio::name() const {
    const SpellData* data = InterfaceStaticData::GetSpellData(spell.orbID);
    return data ? data->referenceName : std::string();
}

void SpellAudio::SetSpell(const SpellData& spellData) {
    spell.orbID = spellData.ID;
}

}  // namespace gorath
