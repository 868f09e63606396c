#pragma once

namespace gorath {

class Orb;

/// The owner side's part in playing an orb.
class OrbClient {
public:
    explicit OrbClient(const Orb& orb) : orb(orb) {}

    /// Pays the orb's mana, then queues its unit or spell.
    void ActivateOrb(int laneID, double activationTime) const;

private:
    const Orb& orb;
};

}  // namespace gorath
