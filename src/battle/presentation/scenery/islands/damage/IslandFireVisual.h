#pragma once

#include <vector>

#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"

namespace gorath {

class Animator;

/// Fires that flare up, once, and burn on out of step with each other.
class IslandFireVisual : public GenericEnvironmentVisual {
public:
    static void Describe(Fields<IslandFireVisual>& fields);

    void Activate() override;
    void Deactivate() override;

private:
    void Start() override { Deactivate(); }

    /// Each shares its object with a sprite renderer.
    std::vector<Ref<Animator>> anims;
};

}  // namespace gorath
