/*
 * Lists the skin fields that are described by name; `isLoaded` is left out, since
 * `GorathSkinController::Wear` sets it at runtime.
 */
#include "battle/presentation/scenery/heroes/GorathSkin.h"

#include "base/reflect/Fields.h"

namespace gorath {

void GorathSkin::Describe(Fields<GorathSkin>& fields) {
    fields.Add("skinName", &GorathSkin::skinName);
    fields.Add("geoSets", &GorathSkin::geoSets);
    fields.Add("useable", &GorathSkin::useable);
    fields.Add("skinID", &GorathSkin::skinID);
}

}  // namespace gorath
