#pragma once

#include <array>

#include "base/Event.h"
#include "base/Ref.h"
#include "battle/simulation/players/PlayerStatsEntity.h"

namespace gorath {

class PlayerController;
class PlayerGameSettings;

/// One player's village health, mana and charges for one match. It sends nothing: whoever decides a
/// change broadcasts the new value, and every peer stores and shows it here.
class PlayerStats {
public:
    /// The player's skills must be ready.
    PlayerStats(PlayerController& player, const PlayerGameSettings& settings);

    /// Null for `None`.
    PlayerStatsEntity* GetStat(PlayerStatType statType);
    const PlayerStatsEntity* GetStat(PlayerStatType statType) const;
    /// 0 for `None`.
    int GetStatValue(PlayerStatType statType) const;

    /// `laneID` is the lane that the change came from, or -1. Dropped after the match, and for
    /// health while a tutorial protects the villages.
    void SetStatValue(int value, PlayerStatType statType, int laneID, bool resetLastUpdateTime);

    void OnGameStart();
    /// Shows every resource that the HUD shows here; `isInit` skips the animation.
    void UpdateUI(bool isInit) const;
    /// Only the village's health is shown from here; the other resources have views of their own.
    void UpdateUI(PlayerStatType statType, bool isInit) const;

    /// The player, the resource and the change, which may be 0.
    Event<PlayerController&, PlayerStatType, int> OnStatChanged;

    Ref<PlayerController> player;

private:
    void ShowChange(PlayerStatType statType, int change, int laneID) const;

    std::array<PlayerStatsEntity, 4> statsEntities;
};

}  // namespace gorath
