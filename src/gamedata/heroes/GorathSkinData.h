#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/meta/MetaConstants.h"

#include <string>

namespace gorath {

/// One skin of a hero, and the island that mastering it unlocks.
struct GorathSkinData : ILocalizedDataObject {
    struct IslandMastery {
        static void Describe(Fields<IslandMastery>& fields);

        int MatchesToUnlockMastery = 0;
        /// The price before any match counts towards it.
        PriceList UnlockTotalPrice;
    };

    static void Describe(Fields<GorathSkinData>& fields);

    void InitStrings() override;
    std::string localizedName() const;

    /// The skin's position in its hero's list.
    int skinID = 0;
    int selectorSortIndex = 0;
    std::string LocalizedNameId;
    PriceList prices;
    IslandMastery islandMastery;
};

}  // namespace gorath
