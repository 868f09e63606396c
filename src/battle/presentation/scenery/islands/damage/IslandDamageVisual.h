#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"

namespace gorath {

class ParticleSystem;
class Renderer;

/// Wreckage that creeps into view and then throws up particles, each time it is activated.
class IslandDamageVisual : public GenericEnvironmentVisual {
public:
    static void Describe(Fields<IslandDamageVisual>& fields);

    void Activate() override;
    void Deactivate() override;

private:
    void Awake() override;
    void CacheMaterials();
    Task CoShow(Ref<Renderer> renderer);

    /// The threshold of the materials, read from 1 down to 0.
    Curve curve;
    std::vector<Ref<Renderer>> rends;
    Ref<ParticleSystem> ps;
};

}  // namespace gorath
