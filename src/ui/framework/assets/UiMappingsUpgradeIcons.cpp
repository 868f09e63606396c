/*
 * Picks an upgrade's icon from a table, with the row chosen by `orbID` and the column by the
 * selected hero's id.
 */
#include "ui/framework/assets/UiMappingsUpgradeIcons.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Sprite.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {

void UiMappingsUpgradeIcons::Describe(Fields<UiMappingsUpgradeIcons>& fields) {
    fields.Base<Component>();
    fields.Add("sprites", &UiMappingsUpgradeIcons::sprites);
}
GORATH_REGISTER(UiMappingsUpgradeIcons);

std::shared_ptr<Sprite> UiMappingsUpgradeIcons::GetSprite(int orbID) const {
    if (sprites.empty() || orbID < 0) return nullptr;
    // Rows wrap round: with five rows, 7 reads row 2. Columns are clamped instead, so in a row of
    // three, hero 8 reads column 2.
    const Ui2dSpriteList& row = sprites[orbID % std::ssize(sprites)];
    if (row.empty()) return nullptr;
    return row[std::clamp(Selectedgorath ? Selectedgorath->ID : 0, 0,
                          static_cast<int>(row.size()) - 1)];
}

}  // namespace gorath
