#pragma once

#include <string>
#include <vector>

#include "battle/presentation/scenery/figures/GeoSet.h"

namespace gorath {

template <class T>
class Fields;

/// One look of a hero.
struct GorathSkin {
    static void Describe(Fields<GorathSkin>& fields);

    std::string skinName;
    int skinID = 0;
    bool useable = true;
    /// The first is the body, which all skins share; the others show in this skin only.
    std::vector<GeoSet> geoSets;
};

}  // namespace gorath
