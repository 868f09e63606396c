#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"

namespace gorath {

class IslandController;
class PlayerController;

/// Finds a player's island.
class IslandManager : public Monoton<IslandManager> {
public:
    static void Describe(Fields<IslandManager>& fields);

    Ref<IslandController> GetIsland(const PlayerController& player) const;

    // TODO: not built yet.
    void Init() {}
    void TriggerGameOverExplosions(const PlayerController& /*loser*/) {}

    Ref<IslandController> localIsland;
    Ref<IslandController> remoteIsland;
    std::vector<Ref<GameObject>> laneGlows;
};

}  // namespace gorath
