#pragma once

#include "base/reflect/Fields.h"

namespace gorath {

/// An orb's hints for the computer opponent. The present tactics need none.
struct AIOrbData {
    static void Describe(Fields<AIOrbData>& fields);
};

}  // namespace gorath
