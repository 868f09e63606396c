#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// The overcharge building up over the battlefield.
// TODO: not built yet.
class OverchargeFXController : public Component {
public:
    void StartOvercharge() {}
    void CancelOvercharge() {}
    void GameEnded() {}
};

}  // namespace gorath
