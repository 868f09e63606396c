/*
 * Names the id as the one stored field of a reference.
 */
#include "gamedata/orbs/OrbReference.h"

namespace gorath {

void OrbReference::Describe(Fields<OrbReference>& fields) {
    fields.Add("orbID", &OrbReference::orbID);
}

}  // namespace gorath
