/*
 * Registers a skin and its nested mastery record, and derives the skin's name key. `InitStrings`
 * reads `skinID`, so it has to run after that field is filled and before `localizedName` is
 * expected to find the default text.
 */
#include "gamedata/heroes/GorathSkinData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace gorath {

void GorathSkinData::IslandMastery::Describe(Fields<IslandMastery>& fields) {
    fields.Add("MatchesToUnlockMastery", &IslandMastery::MatchesToUnlockMastery);
    fields.Add("UnlockTotalPrice", &IslandMastery::UnlockTotalPrice);
}

void GorathSkinData::Describe(Fields<GorathSkinData>& fields) {
    fields.Add("skinID", &GorathSkinData::skinID);
    fields.Add("selectorSortIndex", &GorathSkinData::selectorSortIndex);
    fields.Add("LocalizedNameId", &GorathSkinData::LocalizedNameId).Names("text");
    fields.Add("prices", &GorathSkinData::prices);
    // Nested record, whose own fields come from `IslandMastery::Describe` above.
    fields.Add("islandMastery", &GorathSkinData::islandMastery);
}

void GorathSkinData::InitStrings() {
    // `skinID` 2 gives SKIN_2_NAME; the hero's id plays no part in the key.
    SetDefaultKey(LocalizedNameId, fmt::format("SKIN_{}_NAME", skinID));
}

std::string GorathSkinData::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

}  // namespace gorath
