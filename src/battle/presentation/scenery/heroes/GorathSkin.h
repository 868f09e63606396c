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
    /// The first is the body, which all skins share; the others show in this skin only.
    std::vector<GeoSet> geoSets;
    bool useable = true;
    /// It is the skin being worn.
    bool isLoaded = false;
    int skinID = 0;
};

}  // namespace gorath
