#pragma once

#include "gamedata/heroes/Gorath.h"
#include "gamedata/heroes/GorathSkinData.h"
#include "gamedata/meta/MetaConstants.h"

#include <memory>
#include <set>
#include <vector>

namespace gorath {

/// How the player has set up one owned hero.
struct GorathSelection {
    struct GorathSkinInfo {
        std::shared_ptr<GorathSkinData> skin = std::make_shared<GorathSkinData>();
        /// Matches that count towards the island mastery.
        int Progress = 0;
        bool IslandMasteryUnlocked = false;
        PriceList UnlockPrice;
    };

    std::shared_ptr<gorath::Gorath> Gorath = std::make_shared<gorath::Gorath>();
    std::set<int> DeselectedUnits;
    std::set<int> DeselectedSpells;
    /// The alternative chosen in each unlocked row of the skill tree; -1 for none.
    std::vector<int> SkillSelections;
    /// One of `OwnedSkins`, or a default record.
    std::shared_ptr<GorathSkinInfo> SelectedSkinInfo = std::make_shared<GorathSkinInfo>();
    std::vector<std::shared_ptr<GorathSkinInfo>> OwnedSkins;
};

}  // namespace gorath
