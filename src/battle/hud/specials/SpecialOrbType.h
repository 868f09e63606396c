#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

GORATH_NAMED_ENUM(SpecialOrbType, None, ManaPotion, GorathPower);

enum class ChargeTokenAnimationType { None, AnimateIn, AnimateOut };

/// The local player's charges of one kind.
struct LocalCharges {
    static LocalCharges Of(SpecialOrbType type);

    /// In the profile, when the match began.
    int owned = 0;
    /// The most that one match allows.
    int capacity = 0;
    /// Still to be used in this match.
    int left = 0;
    /// A tutorial gives them away.
    bool areFree = false;
};

}  // namespace gorath
