#pragma once

#include <string>
#include <vector>

#include "battle/presentation/scenery/figures/GeoSet.h"

namespace gorath {

template <class T>
class Fields;

/// One look of an island.
struct IslandSkin {
    static void Describe(Fields<IslandSkin>& fields);

    std::string skinName;
    /// Carried by the templates; nothing reads it.
    bool isLoaded = false;
    int skinID = 0;
    bool useable = true;
    std::vector<GeoSet> geoSets;
};

}  // namespace gorath
