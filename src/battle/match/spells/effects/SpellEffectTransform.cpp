/*
 * Swaps a unit for one of another kind by asking the network controller for an addition and a
 * removal, keeping the player and the lane. SpellObjectController::Strike runs it only on the
 * caster's owner side, so there one peer makes the request.
 */
#include "battle/match/spells/effects/SpellEffectTransform.h"

#include "base/reflect/Fields.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {

GORATH_REGISTER(SpellEffectTransform);

void SpellEffectTransform::Describe(Fields<SpellEffectTransform>& fields) {
    fields.Base<SpellEffect>();
    fields.Add("unit", &SpellEffectTransform::unit);
}

void SpellEffectTransform::AffectUnitClient(const SpellData&, PlayerController&,
                                            UnitController& target) const {
    const UnitData* kind = InterfaceStaticData::GetUnitData(unit.orbID);
    if (!kind) return;

    // A body at least as wide steps back, so that it does not start inside whoever is in front.
    constexpr float clearance = 0.05f;
    // Growing from 1.0 to 1.4 moves the new unit back 0.2 + 0.05 = 0.25; a narrower one keeps the
    // old place.
    const float growth = kind->colliderWidth - target.data().colliderWidth;
    const float laneT = growth >= 0 ? target.laneT - (growth / 2 + clearance) : target.laneT;

    const Ref<UnitNetworkController> network = UnitNetworkController::instance();
    network->AddUnit(target.playerID(), kind->ID, target.laneID(), TimeManager::networkTime(),
                     laneT);
    // The old unit is replaced, not killed, hence hasDied is false.
    network->RemoveUnit(target.networkID(), /*hasDied=*/false);
}

}  // namespace gorath
