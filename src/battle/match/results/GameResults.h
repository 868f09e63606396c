#pragma once

#include <memory>

#include "base/codec/Guid.h"
#include "battle/match/results/BattleReport.h"
#include "battle/match/results/PlayerResult.h"

namespace gorath {

/// How a match went, as handed to the listeners of the game-over event. It outlives the battle.
struct GameResults {
    Guid gameID;
    std::shared_ptr<const PlayerResult> local;
    std::shared_ptr<const PlayerResult> remote;
    BattleReport battleReport;
    bool isFromMasterClient = false;
};

}  // namespace gorath
