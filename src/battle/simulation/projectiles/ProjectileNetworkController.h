#pragma once

#include <cstdint>

#include "battle/simulation/units/UnitTraits.h"
#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

/// Launches projectiles on all peers. A call that names a unit not in play does nothing.
class ProjectileNetworkController : public NetworkSingleTon<ProjectileNetworkController> {
public:
    void InitProjectile(std::uint8_t senderNetworkID, std::uint8_t targetNetworkID,
                        ProjectileType projectile);
    void InitBattleMageProjectile(std::uint8_t senderNetworkID, int damage, double impactTime);

private:
    void Awake() override;

    void RemoteInitProjectile(std::uint8_t senderNetworkID, std::uint8_t targetNetworkID,
                              std::uint8_t projectileID);
    void RemoteInitBattleMageProjectile(std::uint8_t senderNetworkID, int damage,
                                        double impactTime);
};

}  // namespace gorath
