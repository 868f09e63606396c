#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

class PlayerController;

/// In developer mode, offers every orb of the player's hero.
class UIDevOrbPanelController : public Monoton<UIDevOrbPanelController> {
public:
    // TODO: not built yet.
    void Init(PlayerController& /*player*/) {}
};

}  // namespace gorath
