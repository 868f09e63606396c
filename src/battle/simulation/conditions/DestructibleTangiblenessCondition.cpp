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

void DestructibleTangiblenessCondition::OnReplace(const DestructibleCondition& older) {
    cachedTangibleness = older.As<DestructibleTangiblenessCondition>()->cachedTangibleness;
}

}  // namespace gorath
