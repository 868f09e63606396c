#include "battle/simulation/conditions/DestructibleTangiblenessCondition.h"

#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

DestructibleTangiblenessCondition::DestructibleTangiblenessCondition(
    const AbilityEffect& effect, float amount, float duration, UnitController* owner,
    UnitController& receiver, UnitIntangiblenessType tangibleness)
    : DestructibleCondition(classKind, effect, amount, duration, {}, owner),
      cachedTangibleness(receiver.behaviourController->intangibleness),
      receiver(&receiver) {
    receiver.behaviourController->SetIntangibleness(tangibleness);
}

bool DestructibleTangiblenessCondition::IsExpired() const {
    return HasLostOwner() || DestructibleCondition::IsExpired();
}

void DestructibleTangiblenessCondition::OnExpired() {
    receiver->behaviourController->SetIntangibleness(cachedTangibleness);
}

// A replaced condition is taken off without running out, so it never restores anything: the
// newcomer must hand back what the unit was before the first of them, not the older's setting.
void DestructibleTangiblenessCondition::OnReplace(const DestructibleCondition& older) {
    cachedTangibleness = older.As<DestructibleTangiblenessCondition>()->cachedTangibleness;
}

}  // namespace gorath
