#pragma once

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// A meteor that homes in on its target from the caster's side, and bursts.
class SpellFXFireballController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXFireballController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    void ResetPoolable() override;

private:
    void Launch();
    void Burst();

    Renderers meteorRenderers;
    Ref<Transform> meteor;
    Ref<Transform> meteorStartPos;
    Ref<Renderer> trail;
    Ref<Transform> debrisToRotate;
    Ref<GameObject> smokeGrp;
    float timeToTurnOfSmoke = 1.65f;
    float flightTime = 0.3f;
};

}  // namespace gorath
