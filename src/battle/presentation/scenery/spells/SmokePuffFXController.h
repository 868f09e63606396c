#pragma once

#include <vector>

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

class MeshRenderer;
class ParticleSystem;

/// The puff of smoke in which something leaves the battlefield.
class SmokePuffFXController : public IImpactVFXController {
public:
    static void Describe(Fields<SmokePuffFXController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    void Init(Vector3 worldPosition, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    void ResetPoolable() override;

private:
    void Awake() override;

    /// Found among the children when the template names none.
    Ref<ParticleSystem> particles;
    /// Meshes of the puff, shown only while it plays. The puff's animator is the common `anim`.
    std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace gorath
