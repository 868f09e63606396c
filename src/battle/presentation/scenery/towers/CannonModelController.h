#pragma once

#include "battle/simulation/cannons/CannonLooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gorath {

/// Marks a tower's model, which is hidden until the islands have landed.
class CannonModelController : public Component, public CannonModelLooks {
public:
    void SetShown(bool shown) override { gameObject()->SetActive(shown); }
};

}  // namespace gorath
