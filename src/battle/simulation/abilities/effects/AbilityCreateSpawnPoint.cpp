/*
 * Registers the effect and makes its two fields loadable, while overriding neither activation
 * method, so the loaded values lead to no action here.
 */
#include "battle/simulation/abilities/effects/AbilityCreateSpawnPoint.h"

namespace gorath {

GORATH_REGISTER(AbilityCreateSpawnPoint);

void AbilityCreateSpawnPoint::Describe(Fields<AbilityCreateSpawnPoint>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("unit", &AbilityCreateSpawnPoint::unit);
    fields.Add("customParams", &AbilityCreateSpawnPoint::customParams);
}

}  // namespace gorath
