#pragma once

#include "engine/scene/World.h"

namespace gorath {

/// How close the last match was, kept for the results screen.
struct GameOverResults {
    static GameOverResults& instance() { return World::Get<GameOverResults>(); }

    int OpponentHPLeft = 0;
    int MaxOpponenetHP = 100;
};

}  // namespace gorath
