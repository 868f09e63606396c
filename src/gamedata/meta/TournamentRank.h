#pragma once

#include "base/reflect/Fields.h"
#include "service/rewards/RewardItem.h"

#include <string>

namespace gorath {

/// One tier of a tournament's standings, and its prizes.
struct TournamentRank {
    static void Describe(Fields<TournamentRank>& fields);

    int Tier = 0;
    std::string IconName;
    std::string SmallIconName;
    RewardItems rewards;
    /// Whether the editor shows the record unfolded; not stored.
    bool foldOut = false;
};

}  // namespace gorath
