#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Hands a press on the battlefield to the nearest of the local player's units under the pointer.
class UnitTapInput : public Component {
private:
    void Update() override;
};

}  // namespace gorath
