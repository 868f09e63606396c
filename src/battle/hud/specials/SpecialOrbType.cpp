/*
 * Gathers the local player's charges of one kind from the player's settings, the match stats and
 * the tutorial rules. `None` gives zeros before the player is looked up; the other kinds need a
 * local player to exist.
 */
#include "battle/hud/specials/SpecialOrbType.h"

#include "battle/hud/HudTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStats.h"
#include "tutorial/records/TutorialRuleData.h"

namespace gorath {

LocalCharges LocalCharges::Of(SpecialOrbType type) {
    if (type == SpecialOrbType::None) return {};
    const PlayerController& player = *PlayerManager::GetLocalPlayer();
    if (type == SpecialOrbType::ManaPotion) {
        return {player.settings.numManaBundles, player.settings.maxManaBundles,
                player.stats->GetStatValue(PlayerStatType::ManaPotion),
                TutorialGrants(&TutorialRuleData::freeManaBundles)};
    }
    // Reached by any kind but `None` and `ManaPotion`; the values follow the struct's field order.
    return {player.settings.numGorathPowers, player.settings.maxGorathPowers,
            player.stats->GetStatValue(PlayerStatType::GorathPower),
            TutorialGrants(&TutorialRuleData::freeGorathPowers)};
}

}  // namespace gorath
