/*
 * Describes a spell reference by the `orbID` that it inherits.
 */
#include "gamedata/spells/SpellReference.h"

namespace gorath {

void SpellReference::Describe(Fields<SpellReference>& fields) {
    fields.Add("orbID", &SpellReference::orbID).Names("spell");
}

}  // namespace gorath
