#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/room/protocol/RoomMessages.h"

namespace gorath::relay {

/// A condition on a room's properties: comparisons with numbers joined by AND, as in
/// "C0 >= -10 AND C1 = 7". It looks like SQL, but is only ever parsed.
class LobbyFilter {
public:
    /// Empty for any other text. The empty text lets every room pass.
    static std::optional<LobbyFilter> Parse(std::string_view text);

    /// A property that is missing, or no number, fails its comparison.
    bool Passes(const std::vector<RoomProperty>& properties) const;

private:
    struct Comparison {
        std::string key;
        bool (*holds)(double property, double number);
        double number;
    };

    std::vector<Comparison> comparisons;
};

}  // namespace gorath::relay
