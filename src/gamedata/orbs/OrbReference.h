#pragma once

#include "base/reflect/Fields.h"

namespace gorath {

/// Names a unit or a spell by id.
struct OrbReference {
    static void Describe(Fields<OrbReference>& fields);

    int orbID = 0;
};

}  // namespace gorath
