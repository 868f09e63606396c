#pragma once

#include <vector>

#include "foundation/pools/Poolable.h"

namespace gorath {

class ParticleSystem;
class UnitController;

/// The burst of a fireball on a unit.
class HitSplashVFX : public Poolable {
public:
    static void Describe(Fields<HitSplashVFX>& fields);

    /// Without a target it plays where it stands.
    void Init(const UnitController* target);

private:
    void Awake() override;

    float duration = 0.4f;
    std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace gorath
