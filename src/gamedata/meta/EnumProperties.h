#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/meta/MetaConstants.h"

#include <string>

namespace gorath {

/// How a currency is shown.
struct GameCurrencyEnumProperties : ILocalizedDataObject {
    static void Describe(Fields<GameCurrencyEnumProperties>& fields);

    void InitStrings() override;
    std::string localizedName() const;

    GameCurrencyConstants type = GameCurrencyConstants::Gold;
    std::string LocalizedNameId;
    std::string IconName;
    /// The model that a celebration shows.
    std::string ResourceName;
};

/// What a consumable costs and how it is shown.
struct ConsumableConstantsProperties : ILocalizedDataObject {
    static void Describe(Fields<ConsumableConstantsProperties>& fields);

    void InitStrings() override {}

    ConsumableConstants type = ConsumableConstants::ExperienceBoost;
    PriceList PricesPerUnit;
    std::string ResourceName;
};

/// The tiers of an upgrade: what each adds and what it costs.
struct UpgradeablesConstantsProperties : ILocalizedDataObject {
    static void Describe(Fields<UpgradeablesConstantsProperties>& fields);

    void InitStrings() override;
    std::string localizedName() const;
    std::string localizedDescription() const;

    UpgradeablesConstants type = UpgradeablesConstants::HitPoints;
    /// Added per tier.
    int upgradeMultipliers = 0;
    /// The value at tier 0.
    int startingUpgradeConstant = 0;
    /// By the tier that the player has now.
    OrderedMap<int, PriceList> prices;
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
};

}  // namespace gorath
