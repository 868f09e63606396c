#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace gorath {

class CannonManager;
class PlayerController;

/// On the master client, starts, cancels and fires the overcharge.
class CannonServerManager : public Component {
public:
    void ManualUpdate();

    /// The player who owns every tower while none is being captured, or null.
    Ref<PlayerController> GetDominatingPlayer() const;

    /// The overcharge has fired: it costs the player every tower.
    void ActivateOvercharge(int playerID);

private:
    void Awake() override;

    Ref<CannonManager> cannonManager;
};

}  // namespace gorath
