#include "gamedata/spells/SpellReference.h"

namespace gorath {

void SpellReference::Describe(Fields<SpellReference>& fields) {
    fields.Base<OrbReference>();
}

}  // namespace gorath
