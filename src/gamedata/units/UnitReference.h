#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/orbs/OrbReference.h"

namespace gorath {

/// Names a unit kind by id.
struct UnitReference : OrbReference {
    static void Describe(Fields<UnitReference>& fields);

    UnitReference() = default;
    explicit UnitReference(int unitID) : OrbReference{unitID} {}
};

}  // namespace gorath
