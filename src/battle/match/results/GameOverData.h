#pragma once

#include <memory>

#include "base/codec/Guid.h"
#include "battle/match/results/PlayerResult.h"

namespace gorath {

class Rewards;

/// What the screens after a match show.
struct GameOverData {
    std::shared_ptr<gorath::Rewards> Rewards;
    PlayerResult::GameStateType GameState = PlayerResult::GameStateType::Lose;
    Guid GameId;
};

}  // namespace gorath
