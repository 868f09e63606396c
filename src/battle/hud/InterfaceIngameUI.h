#pragma once

#include <memory>

namespace gorath {

class Orb;

/// What the match tells the HUD.
class InterfaceIngameUI {
public:
    static void SpawnOrbInOrbPanel(const std::shared_ptr<Orb>& orb, int index, double readyTime);
    /// `count` is the charges that are left. Without `updateCharges` they are not shown.
    static void CoolDownManaButton(double readyTime, int count, bool updateCharges);
    static void CoolDownGorathPowerButton(double readyTime, int count, bool updateCharges);
    static void SetVillageHealthBar(int health, int maxHealth, bool isLocalPlayer, bool isInit);
    /// `damage` is the change of health, so a loss is negative.
    static void ShowVillageHitMarker(bool isLocal, int laneID, int damage);
    static void ActivateManaCrystal();
};

}  // namespace gorath
