#pragma once

#include <string>

namespace gorath {

/// Who a player appears to be. The service hands one out for each computer opponent.
struct AI {
    std::string Name;
    std::string Country;
    int MatchmakingRating = 0;
};

}  // namespace gorath
