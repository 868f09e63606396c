#pragma once

#include "base/Action.h"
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

    /// Matches the words anywhere in `input`, whatever its case, on workers. `callback` comes on
    /// the main thread with the input and true when it is clean, or else with every letter of each
    /// word found replaced by "*" and false. Empty words match nothing.
    void CheckProfanity(const std::string& input, Action<const std::string&, bool> callback) const;

    /// In lower case, longest first.
    std::vector<std::string> List;
};

}  // namespace gorath
