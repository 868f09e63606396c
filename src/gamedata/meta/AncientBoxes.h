#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/meta/AncientBoxProperty.h"
#include "service/rewards/RewardItem.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

/// What reward boxes hold. Opening one draws a bundle from a category, both by weight.
struct AncientBoxes {
    struct AncientBoxReward {
        static void Describe(Fields<AncientBoxReward>& fields);

        std::shared_ptr<RewardItem> item;
        int MinimumAmount = 0;
        int MaximumAmount = 0;
    };

    struct AncientBoxBundle {
        static void Describe(Fields<AncientBoxBundle>& fields);

        int Weight = 1;
        std::vector<AncientBoxReward> Rewards;
    };

    struct AncientBoxCategory {
        static void Describe(Fields<AncientBoxCategory>& fields);

        std::string ID;
        int Weight = 1;
        std::vector<AncientBoxBundle> Bundles;
    };

    struct AncientBoxSettings {
        static void Describe(Fields<AncientBoxSettings>& fields);

        std::string ID;
        /// The id of the kind of box, which gives its name and looks.
        std::string AncientBoxProperty;
        std::vector<AncientBoxCategory> Categories;
        /// Whether the editor shows the box folded; not stored.
        bool colapsed = true;
    };

    static void Describe(Fields<AncientBoxes>& fields);

    std::vector<AncientBoxSettings> settings;
};

}  // namespace gorath
