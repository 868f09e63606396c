#include "battle/presentation/scenery/islands/LaneImpactFXController.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"

namespace gorath {

GORATH_REGISTER(LaneImpactFXController);

void LaneImpactFXController::Describe(Fields<LaneImpactFXController>& fields) {
    fields.Base<Component>();
    fields.Add("smallAnim", &LaneImpactFXController::smallAnim);
    fields.Add("normalAnim", &LaneImpactFXController::normalAnim);
    fields.Add("largeAnim", &LaneImpactFXController::largeAnim);
    fields.Add("specialAnim", &LaneImpactFXController::specialAnim);
    fields.Add("animDuration", &LaneImpactFXController::animDuration);
}

void LaneImpactFXController::Start() {
    // Off in the first frame rather than a little later: nothing here needs a frame to settle, and
    // a wait would show all four blasts for that moment.
    DelayedStart();
}

void LaneImpactFXController::DelayedStart() {
    for (Animator* blast : {smallAnim, normalAnim, largeAnim, specialAnim})
        ToggleAnimator(blast, false);
}

void LaneImpactFXController::Activate(UnitController* requester) {
    const Ref<Animator> blast = ChooseAnimator(requester);
    if (!blast) return;
    // Off first, so that a blast on the heels of another throws its particles anew.
    ToggleAnimator(blast, false);
    ToggleAnimator(blast, true);
    blast->Play("medium");
    // The earlier blast's switch-off would cut this one short.
    CancelCalls(blast->name());
    CallLater(blast->name(), animDuration, [blast] { ToggleAnimator(blast, false); });
}

void LaneImpactFXController::ToggleAnimator(Animator* target, bool on) {
    SwitchAnimator(target, on);
}

Ref<Animator> LaneImpactFXController::ChooseAnimator(const UnitController* requester) const {
    if (!requester) return specialAnim;
    const int damage = Math::ToInt(requester->GetStat(DestructibleStatType::VillageDamage));
    if (damage >= 10) return specialAnim;
    if (damage == 6) return largeAnim;
    if (damage == 4) return normalAnim;
    return damage == 2 ? smallAnim : nullptr;
}

}  // namespace gorath
