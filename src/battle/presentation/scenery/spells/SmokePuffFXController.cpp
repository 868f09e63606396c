#include "battle/presentation/scenery/spells/SmokePuffFXController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float showSeconds = 3;

}  // namespace

GORATH_REGISTER(SmokePuffFXController);

void SmokePuffFXController::Describe(Fields<SmokePuffFXController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("particles", &SmokePuffFXController::particles);
    fields.Add("_renderers", &SmokePuffFXController::_renderers);
}

void SmokePuffFXController::Awake() {
    IImpactVFXController::Awake();
    if (!particles) particles = GetComponentInChildren<ParticleSystem>(true);
}

void SmokePuffFXController::Init(IDestructibleController& target, PlayerController* caster,
                                 LaneController& lane, float impactTime) {
    Init(target.GetTransform().position(), caster, lane, impactTime);
}

void SmokePuffFXController::Init(Vector3 worldPosition, PlayerController*, LaneController& lane,
                                 float) {
    PlaceAt(worldPosition, lane);
    // The clean-up is a timed call, and an earlier one was cancelled when the puff went back.
    for (const Ref<MeshRenderer>& mesh : _renderers) mesh->SetEnabled(true);
    Trigger("ActivateImmediately");
    Trigger("DeactivateWhenReady");
    ReturnAfter(showSeconds);
}

// A resting puff stays active under its pool, so its meshes are hidden every time it goes back and
// not only before its first show.
void SmokePuffFXController::ResetPoolable() {
    IImpactVFXController::ResetPoolable();
    for (const Ref<MeshRenderer>& mesh : _renderers) mesh->SetEnabled(false);
}

}  // namespace gorath
