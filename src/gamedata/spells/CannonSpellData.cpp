/*
 * Registers the cannon spell kind and describes its two own fields after those of `SpellData`.
 */
#include "gamedata/spells/CannonSpellData.h"

namespace gorath {

GORATH_REGISTER(CannonSpellData);

void CannonSpellData::Describe(Fields<CannonSpellData>& fields) {
    fields.Base<SpellData>();
    fields.Add("target", &CannonSpellData::target);
    fields.Add("setOwner", &CannonSpellData::setOwner);
}

}  // namespace gorath
