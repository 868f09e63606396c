#pragma once

#include "battle/simulation/players/PlayerStatType.h"
#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

/// Sends and applies the remote calls about a player's resources, charges and emotes.
class PlayerNetworkController : public NetworkSingleTon<PlayerNetworkController> {
public:
    /// The lane of a change that came from none.
    static constexpr int noLane = -1;

    void ActivateManaPotion(int playerID);
    void ActivateGorathPower(int playerID);
    void CoolDownManaPotion(int playerID, double readyTime, bool updateCharges);
    void CoolDownGorathPower(int playerID, double readyTime, bool updateCharges);
    void SendEmote(int emoteID, int playerID);
    void SetStatValue(int playerID, int value, PlayerStatType statType, int laneID,
                      bool resetLastUpdateTime);
    /// Sets the resource to this peer's current value plus `amount`.
    void ChangeStatValue(int playerID, int amount, PlayerStatType statType, int laneID,
                         bool resetLastUpdateTime);

private:
    void Awake() override;

    void RemoteActivateManaPotion(int playerID);
    void RemoteActivateGorathPower(int playerID);
    void RemoteCoolDownManaPoition(int playerID, double readyTime, bool updateCharges);
    void RemoteCoolDownGorathPower(int playerID, double readyTime, bool updateCharges);
    void RemoteSendEmote(int playerID, int emoteID);
    void RemoteSetStatValue(int playerID, int amount, int statType, int laneID,
                            bool resetLastUpdateTime);
};

}  // namespace gorath
