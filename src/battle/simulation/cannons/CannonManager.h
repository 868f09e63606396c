#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "foundation/singletons/Monoton.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class CannonController;
class CannonServerManager;
class GameSceneController;
class OverchargeLooks;
class PlayerController;

/// The towers of the battlefield, and the overcharge that builds up while one player holds them
/// all.
class CannonManager : public Monoton<CannonManager> {
public:
    using CannonList = std::vector<Ref<CannonController>>;

    static void Describe(Fields<CannonManager>& fields);

    /// Needs the lanes. The towers start hidden.
    void Init();
    void ToggleCannonVisuals(bool toggle);
    /// Turns every tower neutral, on this peer only.
    void GameEnded();

    /// Logs and gives null for an unknown id.
    Ref<CannonController> GetCannon(int cannonNetworkID) const;
    CannonList GetCannons(int laneID, LaneTargetType laneTargetType) const;
    /// An unknown id gives a null entry.
    CannonList GetCannons(const std::vector<std::uint8_t>& networkIDs) const;

    // The master's decisions on the overcharge, applied on every peer.

    void StartOvercharging(PlayerController& dominatingPlayer, double startTime);
    void CancelOvercharge();
    /// Does nothing unless an overcharge is pending.
    void ActivateOvercharge(int playerID);

    /// What an overcharge of that player does to the other village.
    static int GetOverchargeDamage(const PlayerController& player);

    /// In lane order.
    CannonList cannons;
    /// The player whose overcharge is pending, and the match-clock time at which it began.
    Ref<PlayerController> overChargingPlayer;
    double overchargeStartTime = 0;

private:
    void Awake() override;
    void FixedUpdate() override;
    void PlaceCannons();
    static void ShowOvercharge(const PlayerController& player);

    Ref<CannonServerManager> serverManager;
    Ref<GameSceneController> gsc;
    // The battlefield's overcharge view, held by the interface it implements so that the
    // simulation builds without the views.
    Ref<OverchargeLooks> overchargeFX;
};

}  // namespace gorath
