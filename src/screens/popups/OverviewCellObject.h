#pragma once

#include <memory>

#include "base/Action.h"
#include "gamedata/meta/MetaConstants.h"

namespace gorath {

class Sprite;

/// One row of the player's upgrades: what it shows, and what buys its next tier.
struct OverviewCellObject {
    struct Content {
        UpgradeablesConstants upgradeType = UpgradeablesConstants::HitPoints;
        /// The highest tier that the player may reach now.
        int MaxUnlockable = 0;
        /// The tier that the player has.
        int current = 0;
        /// The level at which the next tier can be had, while it cannot.
        int levelUntilNextUpgrade = 0;
        std::shared_ptr<Sprite> upgradeIcon;
    };

    using Purchase = Action<GameCurrencyConstants, int, UpgradeablesConstants>;

    Content content;
    Purchase onPurchase;
};

}  // namespace gorath
