#pragma once

#include <memory>

#include "battle/match/players/PlayerGameSettings.h"
#include "engine/scene/Component.h"

namespace gorath {

class AIController;
class GameSceneController;
struct GorathData;
class OrbManager;
class PlayerClientController;
class PlayerResult;
class PlayerStats;
class SkillPointManager;
class Warrants;

/// One player of the battle, human or computer, with its resources, orbs, skills and results.
///
/// Every peer holds both players, but only a player's owner side acts for it.
class PlayerController : public Component {
public:
    PlayerController();
    ~PlayerController() override;

    void Init(const PlayerGameSettings& playerSettings);
    /// Hands the player to the computer, on this peer.
    void ActivateAI();
    void MarkAsReady() { isReady = true; }
    void OnGameInit() {}
    void OnGameStart();

    /// Do nothing except on the owner side.
    void ActivateManaPotion();
    void ActivateGorathPower();
    bool CanActivateManaPotion() const;
    bool CanActivateGorathPower() const;
    /// False only when the hero's power needs targets and would find none now.
    bool HasGorathPowerTargets() const;
    void CoolDownManaPotion(double readyTime, bool updateCharges);
    void CoolDownGorathPower(double readyTime, bool updateCharges);

    int playerID() const { return settings.playerID; }
    bool isAI() const { return settings.isAI; }
    bool isLocalPlayer() const { return settings.isLocalPlayer(); }
    /// Whether this peer acts for the player. In developer mode it acts for both.
    bool isOwnerSide() const;
    const GorathData* gorathData() const;
    Ref<PlayerController> opponent() const;

    PlayerGameSettings settings;
    std::unique_ptr<PlayerStats> stats;
    std::shared_ptr<PlayerResult> playerResult;
    Ref<OrbManager> orbManager;
    Ref<SkillPointManager> skillPointManager;
    /// What the other peer, when it owns this player as a guest, may send next.
    std::unique_ptr<Warrants> warrants;
    /// Only while the computer plays.
    Ref<AIController> aiController;
    bool isReady = false;
    double manaPotionReadyTime = 0;
    double gorathPowerReadyTime = 0;

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    Ref<PlayerClientController> clientController;
    Ref<GameSceneController> gsc;
};

}  // namespace gorath
