/*
 * Adds no fields, since the record has no members to store.
 */
#include "gamedata/orbs/AIOrbData.h"

namespace gorath {

void AIOrbData::Describe(Fields<AIOrbData>&) {}

}  // namespace gorath
