#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"

namespace gorath {

class IslandController;
class PlayerController;

/// Finds a player's island, and sees to what concerns both.
class IslandManager : public Monoton<IslandManager> {
public:
    static void Describe(Fields<IslandManager>& fields);

    void Init();
    Ref<IslandController> GetIsland(const PlayerController& player) const;
    Ref<IslandController> GetIsland(int playerID) const;
    void TriggerGameOverExplosions(const PlayerController& loser) const;

    Ref<IslandController> localIsland;
    Ref<IslandController> remoteIsland;
    /// The ground glow of each lane's tower.
    std::vector<Ref<GameObject>> laneGlows;

private:
    /// Deals the four cracks out, so that the islands differ even when their heroes do not.
    void PrepareDamageStatesForMirrorMatch();
};

}  // namespace gorath
