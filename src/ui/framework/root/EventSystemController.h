#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Keeps the object that routes input to the menus alive across scene loads, so that a load never
/// leaves the menus deaf.
class EventSystemController : public Component {
private:
    void Awake() override;
};

}  // namespace gorath
