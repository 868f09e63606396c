#pragma once

#include "base/reflect/Fields.h"

#include <string>
#include <vector>

namespace gorath {

/// The words that a player's name may not contain.
struct ProfanityList {
    static void Describe(Fields<ProfanityList>& fields);

    /// Drops the leading words that are longer than `maxLength`, unless that is all of them.
    static std::vector<std::string> GetOptimizedList(const std::vector<std::string>& strings,
                                                     int maxLength);

    /// In lower case, longest first.
    std::vector<std::string> List;
};

}  // namespace gorath
