#include "battle/simulation/abilities/effects/AbilityResurrection.h"

#include "base/math/Math.h"
#include "battle/simulation/units/UnitController.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

GORATH_REGISTER(AbilityResurrection);

void AbilityResurrection::Describe(Fields<AbilityResurrection>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("numberOfResurrections", &AbilityResurrection::numberOfResurrections);
}

void AbilityResurrection::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    owner.SetHealth(Math::ToInt(owner.data().GetStatValue(DestructibleStatType::Health)));
}

}  // namespace gorath
