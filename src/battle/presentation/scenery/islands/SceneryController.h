#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"

namespace gorath {

class GorathController;
class IslandController;
class IslandImpactFX;
class PlayerController;
class Renderer;

/// The battlefield as it is seen: the two islands, their heroes and the lanes between them.
class SceneryController : public Monoton<SceneryController> {
public:
    static void Describe(Fields<SceneryController>& fields);

    /// Loads the players' islands; `isInited` tells when they are there.
    void Init();
    /// Flies the islands in.
    void OnGameInit();
    /// The islands meet, and the towers appear.
    void ShowExplosionEffect();
    void ShowSpawnAnticipationEffect(int laneID, bool isLocalPlayer);

    std::vector<Ref<GameObject>> lanes;
    /// The four borders of the lanes' drop zones, far to near.
    std::vector<Ref<GameObject>> laneHotspots;
    Ref<GorathController> localGorath;
    Ref<GorathController> remoteGorath;
    Ref<IslandController> localIsland;
    Ref<IslandController> remoteIsland;
    bool isInited = false;

private:
    Task InitIslands(Ref<PlayerController> localPlayer, Ref<PlayerController> remotePlayer);

    Ref<IslandImpactFX> islandImpactFX;
    std::vector<Ref<Renderer>> captureGlows;
};

}  // namespace gorath
