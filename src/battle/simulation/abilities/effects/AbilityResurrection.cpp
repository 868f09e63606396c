#include "battle/simulation/abilities/effects/AbilityResurrection.h"

#include "base/math/Math.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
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

// Not left to the late step: struck down again before that, the unit would stay dying for ever.
void AbilityResurrection::ActivateServer(UnitController& owner,
                                         const UnitList& /*targetList*/) const {
    if (owner.isDying && !owner.isInPool) {
        UnitNetworkController::instance()->SetDying(owner.networkID(), false,
                                                    UnitController::never);
    }
}

}  // namespace gorath
