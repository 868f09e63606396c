#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"

namespace gorath {

class ParticleSystem;
class Renderer;

/// Cracks that spread through the ground, once.
class IslandCracksVisual : public GenericEnvironmentVisual {
public:
    static void Describe(Fields<IslandCracksVisual>& fields);

    /// Takes the cracks at these indices out of play.
    void Init(const std::vector<int>& indices);
    void Activate() override;
    void Deactivate() override;

private:
    void Awake() override;
    void CacheMaterials();
    void CollectParticles();
    Task CoShow(int idx);

    /// The threshold of a crack's material, read from 1 down to 0.
    Curve crackPropagationCurve;
    std::vector<Ref<Renderer>> rends;
    /// The dust of each crack, by the crack's index; null for a crack without.
    std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace gorath
