/*
 * Takes health from the opponent of the caster through the network controller, as a negative
 * change of the Health stat tied to the lane. The spell objects read villageDamage directly: a
 * boulder adds up all such effects, a lane laser uses the last.
 */
#include "battle/match/spells/effects/SpellEffectVillageDamage.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/simulation/lanes/LaneController.h"

namespace gorath {

GORATH_REGISTER(SpellEffectVillageDamage);

void SpellEffectVillageDamage::Describe(Fields<SpellEffectVillageDamage>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("villageDamage", &SpellEffectVillageDamage::villageDamage);
}

void SpellEffectVillageDamage::AffectLaneClient(const SpellData&, PlayerController& caster,
                                                LaneController& lane) const {
    PlayerNetworkController::instance()->ChangeStatValue(
        caster.opponent()->playerID(), -villageDamage, PlayerStatType::Health, lane.laneID, true);
}

}  // namespace gorath
