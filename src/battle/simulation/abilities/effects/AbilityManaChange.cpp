/*
 * Sends a mana change for the owner's player through PlayerNetworkController, in ActivateServer
 * alone. The configured amount first goes through ScaleForAncient with the ManaPrAttack stat, so
 * the mana sent can differ from the amount in the data. Targets are ignored.
 */
#include "battle/simulation/abilities/effects/AbilityManaChange.h"

#include "battle/match/players/PlayerNetworkController.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilityManaChange);

void AbilityManaChange::Describe(Fields<AbilityManaChange>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("amount", &AbilityManaChange::amount);
}

void AbilityManaChange::ActivateServer(UnitController& owner,
                                       const UnitList& /*targetList*/) const {
    const int mana = ScaleForAncient(owner, DestructibleStatType::ManaPrAttack, amount);
    PlayerNetworkController::instance()->ChangeStatValue(owner.playerID(), mana,
                                                         PlayerStatType::Mana, -1, false);
}

}  // namespace gorath
