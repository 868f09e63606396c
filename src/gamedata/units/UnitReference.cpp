#include "gamedata/units/UnitReference.h"

namespace gorath {

void UnitReference::Describe(Fields<UnitReference>& fields) {
    fields.Base<OrbReference>();
}

}  // namespace gorath
