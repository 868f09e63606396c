#pragma once

#include <array>
#include <string>

namespace gorath {

/// The placements of one kind of advert: one for each country tier, and a single one for underage
/// players, which serves whatever their tier.
struct AdPlacements {
    std::string For(int countryTier, bool isUnderage) const {
        return isUnderage ? underage : byTier.at(countryTier);
    }

    std::array<const char*, 3> byTier;
    const char* underage;
};

}  // namespace gorath
