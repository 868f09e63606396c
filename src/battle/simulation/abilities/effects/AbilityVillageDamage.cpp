/*
 * Takes health from the opponent of the owner's player through the player network controller,
 * passing the owner's lane along. The targets are ignored, so the effect needs no unit to hit.
 */
#include "battle/simulation/abilities/effects/AbilityVillageDamage.h"

#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {

GORATH_REGISTER(AbilityVillageDamage);

void AbilityVillageDamage::Describe(Fields<AbilityVillageDamage>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("target", &AbilityVillageDamage::target);
    fields.Add("damage", &AbilityVillageDamage::damage);
}

void AbilityVillageDamage::ActivateServer(UnitController& owner,
                                          const UnitList& /*targetList*/) const {
    // The change is added to the stat, so damage is stored as a positive number and negated here:
    // 5 goes out as -5.
    PlayerNetworkController::instance()->ChangeStatValue(owner.player->opponent()->playerID(),
                                                         -damage, PlayerStatType::Health,
                                                         owner.laneID(), true);
}

}  // namespace gorath
