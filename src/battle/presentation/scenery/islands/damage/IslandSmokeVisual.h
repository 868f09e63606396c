#pragma once

#include <vector>

#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"

namespace gorath {

class ParticleSystem;

/// Smoke that starts to rise, once.
class IslandSmokeVisual : public GenericEnvironmentVisual {
public:
    void Activate() override;
    void Deactivate() override;

private:
    void Start() override;

    std::vector<Ref<ParticleSystem>> ps;
};

}  // namespace gorath
