#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"

namespace gorath {

class GorathController;
class IslandController;

/// The battlefield as it is seen: the two islands, their heroes and the lanes between them.
class SceneryController : public Monoton<SceneryController> {
public:
    static void Describe(Fields<SceneryController>& fields);

    // TODO: not built yet.
    void Init() { isInited = true; }
    void OnGameInit() {}
    void ShowSpawnAnticipationEffect(int /*laneID*/, bool /*isLocalPlayer*/) {}

    std::vector<Ref<GameObject>> lanes;
    Ref<GorathController> localGorath;
    Ref<GorathController> remoteGorath;
    Ref<IslandController> localIsland;
    Ref<IslandController> remoteIsland;
    bool isInited = false;
};

}  // namespace gorath
