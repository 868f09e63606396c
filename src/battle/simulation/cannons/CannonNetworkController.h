#pragma once

#include <cstdint>

#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

/// Sends every decision about the towers and the overcharge to all peers, and applies those that
/// arrive. The sender's own copy is applied before the send returns.
class CannonNetworkController : public NetworkSingleTon<CannonNetworkController> {
public:
    void StartCapturing(int cannonNetworkID, std::uint8_t unitNetworkID, double beginCaptureTime);
    void SetOwner(int cannonNetworkID, int playerID, bool isSpell);
    void AttackVillage(int cannonNetworkID, int targetPlayerID, double attackTime,
                       double impactTime);
    void ClearCannonOwner(int cannonNetworkID);
    void NeutralizeCannon(int cannonNetworkID);
    void StartOvercharging(int dominatingPlayerID, double overchargeStartTime);
    void CancelOvercharge();
    void ActivateOvercharge(int playerID);

private:
    void Awake() override;

    void RemoteStartCapturing(int cannonNetworkID, std::uint8_t unitNetworkID,
                              double beginCaptureTime);
    void RemoteSetOwner(int cannonNetworkID, int playerID, bool isSpell);
    void RemoteAttackVillage(int cannonNetworkID, int targetPlayerID, double attackTime,
                             double impactTime);
    void RemoteClearCannonOwner(int cannonNetworkID);
    void RemoteNeutralizeCannon(int cannonNetworkID);
    void RemoteStartOvercharging(int dominatingPlayerID, double overchargeStartTime);
    void RemoteCancelOvercharge();
    void RemoteActivateOvercharge(int playerID);
};

}  // namespace gorath
