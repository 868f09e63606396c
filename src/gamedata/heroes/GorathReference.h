#pragma once

#include "base/reflect/Fields.h"

namespace gorath {

/// Names a hero by id.
struct GorathReference {
    static void Describe(Fields<GorathReference>& fields);

    int gorathID = 0;
};

}  // namespace gorath
