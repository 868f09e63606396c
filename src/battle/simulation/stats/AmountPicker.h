#pragma once

#include "base/reflect/Fields.h"

namespace gorath {

/// The strength of a stat effect; `disable` turns the stat off instead.
struct AmountPicker {
    static void Describe(Fields<AmountPicker>& fields) {
        fields.Add("amount", &AmountPicker::amount);
        fields.Add("disable", &AmountPicker::disable);
    }

    float amount = 0;
    bool disable = false;
};

}  // namespace gorath
