#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class OrbManager;
class OrbPool;
class PlayerController;

/// The master client's dealer for one player: it shuffles the decks and fills empty hand slots.
class OrbServerManager : public Component {
public:
    void ManualUpdate();
    /// Another peer has dealt. Should this one become the master, the first deal is behind it.
    void OnDealtElsewhere() { firstRun = false; }
    void FillDeck(PlayerController& player, OrbPool& orbPool);
    /// The ancient unit for the player's first deck, or -1. The computer's is left to chance.
    static int GetAncientUnitID(const PlayerController& player);

private:
    void Awake() override;

    /// `stagger` spaces the ready times of the first deal, across both pools.
    void Deal(OrbPool& pool, int slot, float& stagger);

    Ref<OrbManager> orbManager;
    bool firstRun = true;
};

}  // namespace gorath
