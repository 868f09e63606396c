/*
 * Registers the inherited orbID as a field, with "unit" passed to Names.
 */
#include "gamedata/units/UnitReference.h"

namespace gorath {

void UnitReference::Describe(Fields<UnitReference>& fields) {
    fields.Add("orbID", &UnitReference::orbID).Names("unit");
}

}  // namespace gorath
