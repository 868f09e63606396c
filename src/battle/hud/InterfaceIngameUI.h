#pragma once

#include <memory>

namespace gorath {

class Orb;

/// What the match tells the HUD.
class InterfaceIngameUI {
public:
    // TODO: not built yet.
    static void SpawnOrbInOrbPanel(const std::shared_ptr<Orb>& /*orb*/, int /*index*/,
                                   double /*readyTime*/) {}
    static void CoolDownManaButton(double /*readyTime*/, int /*count*/, bool /*updateCharges*/) {}
    static void CoolDownGorathPowerButton(double /*readyTime*/, int /*count*/,
                                          bool /*updateCharges*/) {}
    static void SetVillageHealthBar(int /*health*/, int /*maxHealth*/, bool /*isLocalPlayer*/,
                                    bool /*isInit*/) {}
    static void ShowVillageHitMarker(bool /*isLocal*/, int /*laneID*/, int /*damage*/) {}
    static void ActivateManaCrystal() {}
};

}  // namespace gorath
