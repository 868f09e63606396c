/*
 * Gives the reflection system the name and the member behind each field of an ability's design
 * record.
 */
#include "battle/simulation/abilities/UnitAbility.h"

#include "battle/simulation/abilities/AbilityEffect.h"

namespace gorath {

GORATH_REGISTER(UnitAbility);

void UnitAbility::Describe(Fields<UnitAbility>& fields) {
    fields.Add("referenceName", &UnitAbility::referenceName);
    fields.Add("trigger", &UnitAbility::trigger);
    fields.Add("ignoreSelf", &UnitAbility::ignoreSelf);
    // GetNextTimedAbilityValue divides by this for an OnTick ability, so its period must not be
    // zero.
    fields.Add("triggerCount", &UnitAbility::triggerCount);
    fields.Add("affectedByAttSpeed", &UnitAbility::affectedByAttSpeed);
    fields.Add("maxCount", &UnitAbility::maxCount);
    fields.Add("canActivateOnDying", &UnitAbility::canActivateOnDying);
    fields.Add("abilityDelay", &UnitAbility::abilityDelay);
    fields.Add("unitAnimation", &UnitAbility::unitAnimation);
    fields.Add("visualEffect", &UnitAbility::visualEffect);
    fields.Add("responsibleForAudio", &UnitAbility::responsibleForAudio);
    fields.Add("isQueueable", &UnitAbility::isQueueable);
    // An entry may be null: CoInvokeAbility and GetAbilityEffect both pass over it.
    fields.Add("abilityEffects", &UnitAbility::abilityEffects);
}

}  // namespace gorath
