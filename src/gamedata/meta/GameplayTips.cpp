/*
 * Registers a gameplay tip and derives its text key from `index`, which has to be set before
 * `InitStrings` runs.
 */
#include "gamedata/meta/GameplayTips.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace gorath {

void GameplayTips::Describe(Fields<GameplayTips>& fields) {
    fields.Add("index", &GameplayTips::index);
    fields.Add("localizedTipId", &GameplayTips::localizedTipId).Names("text");
    fields.Add("gorathId", &GameplayTips::gorathId).Names("hero");
    fields.Add("iconIndex", &GameplayTips::iconIndex);
    fields.Add("iconType", &GameplayTips::iconType);
}

void GameplayTips::InitStrings() {
    // `index` 12 gives GAME_TIP_12. The hero id is not part of the key, so tips for different
    // heroes still need different indexes.
    SetDefaultKey(localizedTipId, fmt::format("GAME_TIP_{}", index));
}

std::string GameplayTips::LocalizedTip() const {
    return Strings::Get(localizedTipId);
}

}  // namespace gorath
