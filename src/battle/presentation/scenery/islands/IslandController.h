#pragma once

#include <array>
#include <vector>

#include "base/math/Vector3.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "engine/scene/Component.h"

namespace gorath {

class IslandAnimationController;
class IslandModelController;
class IslandSkinController;
class PlayerController;

/// One player's island: loads its model, flies it in and shows what happens to its village.
class IslandController : public Component {
public:
    /// Loads the island of the player's hero. A second call does nothing.
    void Init(PlayerController& owner);
    void OnGameInit();

    void ShowSpawnAnticipationEffect(int laneID);
    void TriggerImpactAnimation(int laneID);

    PlayerGameSettings settings;
    Ref<IslandAnimationController> animationController;
    /// By lane.
    std::vector<Ref<Transform>> towerPivots;
    bool isDone = false;

private:
    void OnDisable() override;

    Task CoLoadAssets();
    void CacheControllers();
    void OnTweenComplete();
    void PlayerTookDamage(bool isLocalPlayer, int delta, int laneID);
    void ShowDamageStages();

    Ref<PlayerController> player;
    Ref<IslandModelController> modelController;
    Ref<IslandSkinController> skinController;
    Vector3 defaultPosition;
    /// Three percentages of the starting health, and last an absolute health.
    std::array<float, 4> hpStages{};
    bool isInited = false;
};

}  // namespace gorath
