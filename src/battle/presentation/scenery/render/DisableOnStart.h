#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Destroys its object as soon as the game runs: for what is only there to help an author.
class DisableOnStart : public Component {
private:
    void Start() override;
};

}  // namespace gorath
