/*
 * Flies a meteor onto its target and turns it into an explosion just before the flight is over.
 * Init attaches the effect, starts the smoke and the flight, and schedules Burst, which lets go of
 * the target and schedules the return to the pool. ResetPoolable then puts the meteor back at its
 * start and hides it for the next use. The impact time is not used; the effect keeps its own
 * timing.
 */
#include "battle/presentation/scenery/spells/SpellFXFireballController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {

namespace {

/// How much of its flight the meteor has behind it when it bursts.
constexpr float burstShare = 0.95f;
constexpr float trailFadeSeconds = 0.5f;
constexpr float burstSeconds = 2.63f;
constexpr float shakeAmount = 0.1f;
constexpr float shakeSeconds = 0.4f;

}  // namespace

GORATH_REGISTER(SpellFXFireballController);

void SpellFXFireballController::Describe(Fields<SpellFXFireballController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("meteorRenderers", &SpellFXFireballController::meteorRenderers);
    fields.Add("meteor", &SpellFXFireballController::meteor);
    fields.Add("meteorStartPos", &SpellFXFireballController::meteorStartPos);
    fields.Add("trail", &SpellFXFireballController::trail);
    fields.Add("debrisToRotate", &SpellFXFireballController::debrisToRotate);
    fields.Add("smokeGrp", &SpellFXFireballController::smokeGrp);
    fields.Add("timeToTurnOfSmoke", &SpellFXFireballController::timeToTurnOfSmoke);
    fields.Add("flightTime", &SpellFXFireballController::flightTime);
}

void SpellFXFireballController::Init(IDestructibleController& target, PlayerController* caster,
                                     LaneController&, float) {
    AttachTo(target.GetTransform());
    MirrorIf(caster->isLocalPlayer());
    // A random turn about the vertical axis keeps the debris from looking the same each time.
    debrisToRotate->SetEulerAngles({0, Random::Range(-180.0f, 180.0f), 0});
    smokeGrp->SetActive(true);
    // With the default times the smoke ends at 1.65 seconds, while the effect stays out until
    // about 2.9.
    CallLater("EndSmoke", timeToTurnOfSmoke, [this] { smokeGrp->SetActive(false); });
    Launch();
    // With the default flight of 0.3 seconds the burst comes at 0.285, so the meteor vanishes
    // before it comes to rest.
    CallLater("Burst", flightTime * burstShare, [this] { Burst(); });
}

void SpellFXFireballController::Launch() {
    meteor->SetPosition(meteorStartPos->position());
    meteor->gameObject()->SetActive(true);
    // The last burst faded this to 0, so without the reset a reused effect would fly with no
    // trail.
    trail->material()->SetFloat("_Alpha", 1);
    SetVisible(meteorRenderers, true);
    // The goal is the origin of the meteor's parent, not a fixed world point, so the flight keeps
    // its aim while that parent moves.
    Tween::On(meteor, flightTime).LocalPosition(Vector3::zero);
}

void SpellFXFireballController::Burst() {
    Tween::On(trail->material(), trailFadeSeconds).Float("_Alpha", 0);
    SetVisible(meteorRenderers, false);
    // From here the explosion stays where it happened, even if the target moves on.
    Detach();
    InGameCameraController::instance()->Shake(shakeAmount, shakeSeconds, 0);
    Play("impact");
    ReturnAfter(burstSeconds);
}

void SpellFXFireballController::ResetPoolable() {
    IImpactVFXController::ResetPoolable();
    meteor->SetPosition(meteorStartPos->position());
    trail->material()->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1});
    SetVisible(meteorRenderers, true);
    // A resting effect stays active under its pool, so the meteor is hidden as a whole, trail and
    // sparks with it, until the next launch shows it.
    meteor->gameObject()->SetActive(false);
    smokeGrp->SetActive(false);
}

}  // namespace gorath
