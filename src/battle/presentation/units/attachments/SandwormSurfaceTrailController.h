#pragma once

#include <vector>

#include "battle/presentation/units/attachments/GenericUnitVisual.h"

namespace gorath {

class ParticleSystem;

/// The dust that a burrowing unit throws up.
class SandwormSurfaceTrailController : public GenericUnitVisual {
public:
    void Activate(UnitController& /*unit*/) override {}
    void Play() override { SetEmission(true); }
    /// What is in the air lives on.
    void Stop() override { SetEmission(false); }

private:
    void Awake() override;
    void SetEmission(bool on);

    std::vector<Ref<ParticleSystem>> ps;
};

}  // namespace gorath
