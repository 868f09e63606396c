#pragma once

#include <vector>

#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"

namespace gorath {

class Animator;
class ParticleSystem;
class SpriteRenderer;

/// Fires that flare up, once, and burn on out of step with each other.
class IslandFireVisual : public GenericEnvironmentVisual {
public:
    static void Describe(Fields<IslandFireVisual>& fields);

    void Activate() override;
    void Deactivate() override;

private:
    void Start() override;

    /// Each shares its object with a sprite renderer.
    std::vector<Ref<Animator>> anims;
    /// The sprite of each animator, by the same index.
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    /// Kept for the templates that carry them; the fires' own particles play with their objects.
    std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace gorath
