#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"

namespace gorath {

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
    Task CoShow(Ref<Renderer> crack);

    /// The threshold of a crack's material, read from 1 down to 0.
    Curve crackPropagationCurve;
    std::vector<Ref<Renderer>> rends;
};

}  // namespace gorath
