#pragma once

#include "base/OrderedMap.h"
#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "gamedata/meta/MetaConstants.h"

#include <vector>

namespace gorath {

/// What the menus know about the ancient units: upgrade prices, first level and pose.
struct AncientProperties {
    struct AncientUpgrade {
        static void Describe(Fields<AncientUpgrade>& fields);

        PriceList Cost;
        int AncientTokens = 0;
    };

    /// How the unit's tokens are handed out; it says nothing yet, but the documents carry it.
    struct AncientTokenProperty {
        static void Describe(Fields<AncientTokenProperty>&) {}
    };

    struct AncientProperty {
        static void Describe(Fields<AncientProperty>& fields);

        /// Step n leads from level n to the next; step 0 unlocks the unit.
        std::vector<AncientUpgrade> upgrades;
        AncientTokenProperty tokenProperty;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1, 1, 1};
        /// A new player's level; 0 is locked.
        int startLevel = 0;
    };

    static void Describe(Fields<AncientProperties>& fields);

    /// By unit id.
    OrderedMap<int, AncientProperty> ancientProperties;
};

}  // namespace gorath
