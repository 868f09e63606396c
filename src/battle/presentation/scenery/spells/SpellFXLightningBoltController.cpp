/*
 * Waits out the impact time in a task, then strikes the unit where it stands at that moment, with
 * a random bolt, a camera shake and a flash on the unit's model. Nothing is placed or played
 * before the wait is over. ResetPoolable clears the animator flag and hides the bolts, so that the
 * next strike starts clean.
 */
#include "battle/presentation/scenery/spells/SpellFXLightningBoltController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitImpactFlashController.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace gorath {

namespace {

constexpr float shakeAmount = 0.06f;
constexpr float shakeSeconds = 0.24f;
constexpr float flashSeconds = 0.35f;
constexpr float showSeconds = 2.333f;

}  // namespace

GORATH_REGISTER(SpellFXLightningBoltController);

void SpellFXLightningBoltController::Describe(Fields<SpellFXLightningBoltController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("lightningBolts", &SpellFXLightningBoltController::lightningBolts);
    fields.Add("unitColorCurve", &SpellFXLightningBoltController::unitColorCurve);
    fields.Add("unitColor", &SpellFXLightningBoltController::unitColor);
}

void SpellFXLightningBoltController::Init(IDestructibleController& target, PlayerController*,
                                          LaneController& lane, float impactTime) {
    // A target that is not a unit throws std::bad_cast here, before any task exists.
    StartTask(Strike(&dynamic_cast<UnitController&>(target), &lane, impactTime));
}

void SpellFXLightningBoltController::ResetPoolable() {
    // Strike leaves this flag set, and a reused effect must start with it off.
    if (anim) anim->SetBool("impact", false);
    IImpactVFXController::ResetPoolable();
    SetVisible(lightningBolts, false);
}

// The handles are taken by value because the coroutine outlives the call to Init; references to
// Init's locals would dangle after the first wait.
Task SpellFXLightningBoltController::Strike(Ref<UnitController> unit, Ref<LaneController> lane,
                                            float delay) {
    co_await Seconds(delay);
    PlaceAt(unit->transform()->position(), *lane);
    const Vector3 scale = transform()->localScale();
    // Flips the bolt sideways about half the time: a draw of 0.7 gives -1, a draw of 0.3 gives 1.
    // Height and depth keep their scale.
    transform()->SetLocalScale({Random::Range(0.0f, 1.0f) > 0.5f ? -1.0f : 1.0f, scale.y, scale.z});
    ShowOneOf(lightningBolts);
    Play("Start");
    anim->SetBool("impact", true);
    InGameCameraController::instance()->Shake(shakeAmount, shakeSeconds, 0);
    unit->modelController->activeModel->GetFlashController()->DoVFXFlash(unitColor, flashSeconds,
                                                                         unitColorCurve);
    // Counted from the strike: with a delay of 1 the effect is out for 3.333 seconds in all.
    ReturnAfter(showSeconds);
}

}  // namespace gorath
