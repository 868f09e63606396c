/*
 * Binds the fields of an island skin to the string names under which they are described, so
 * renaming a member leaves its name unchanged.
 */
#include "battle/presentation/scenery/islands/IslandSkin.h"

#include "base/reflect/Fields.h"

namespace gorath {

void IslandSkin::Describe(Fields<IslandSkin>& fields) {
    fields.Add("skinName", &IslandSkin::skinName);
    fields.Add("isLoaded", &IslandSkin::isLoaded);
    fields.Add("skinID", &IslandSkin::skinID);
    fields.Add("useable", &IslandSkin::useable);
    fields.Add("geoSets", &IslandSkin::geoSets);
}

}  // namespace gorath
