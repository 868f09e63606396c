#pragma once

#include <vector>

#include "battle/match/orbs/OrbPool.h"
#include "engine/scene/Component.h"

namespace gorath {

class OrbServerManager;

/// A player's two orb pools: units, then spells. There are none in developer mode, where orbs are
/// played from the developer panel.
class OrbManager : public Component {
public:
    static void Describe(Fields<OrbManager>& fields);

    void Init(PlayerController* owner);
    /// Logs an error and returns null when there is none of that type.
    OrbPool* GetOrbPool(OrbType orbType);
    /// Does nothing except on the master.
    void FillDeck(OrbPool& orbPool);
    /// Opens the dealing.
    void Activate() { isAcivated = true; }

    Ref<PlayerController> player;
    std::vector<OrbPool> orbPools;
    bool isAcivated = false;

private:
    void Awake() override;
    void Update() override;

    void ShowDeveloperPanel();

    int numUnitOrbs = 2;
    int numSpellOrbs = 2;
    Ref<OrbServerManager> serverManager;
};

}  // namespace gorath
