/*
 * Answers questions about a spell's effects by testing the dynamic type of each, and applies a
 * cannon spell to a tower. The queries only read the record, while the cannon operation changes
 * the tower through CannonNetworkController.
 */
#include <algorithm>

#include "battle/match/players/PlayerController.h"
#include "battle/match/spells/effects/SpellEffectFreeze.h"
#include "battle/match/spells/effects/SpellEffectStatChange.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonNetworkController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

// The operations of the spell records that need to know the battle.

float UnitSpellData::GetDuration() const {
    float longest = 0;
    for (const std::shared_ptr<SpellEffect>& effect : effects) {
        // The first freeze decides, even against a longer stat change: 8 seconds of stat change
        // and a freeze of 3 give 3. Without a freeze, changes of 8 and 5 give 8, and a spell with
        // neither effect gives 0.
        if (const auto* freeze = dynamic_cast<const SpellEffectFreeze*>(effect.get()))
            return freeze->duration;
        if (const auto* change = dynamic_cast<const SpellEffectStatChange*>(effect.get())) {
            longest = std::max(longest, change->duration);
        }
    }
    return longest;
}

bool UnitSpellData::HasStatChangeEffect(DestructibleStatType statType) const {
    return std::ranges::any_of(effects, [&](const std::shared_ptr<SpellEffect>& effect) {
        const auto* change = dynamic_cast<const SpellEffectStatChange*>(effect.get());
        return change && change->stat == statType;
    });
}

void CannonSpellData::AffectCannonServer(PlayerController& caster, CannonController& cannon) const {
    const Ref<CannonNetworkController> network = CannonNetworkController::instance();
    // Neither value names a single new owner, so the tower becomes neutral, whatever units are in
    // its lane.
    if (setOwner == PlayerTargetType::None || setOwner == PlayerTargetType::All) {
        return network->NeutralizeCannon(cannon.networkID());
    }

    // Units of both players count but dying ones do not; a single fortified unit in the lane keeps
    // the tower with its present owner.
    const UnitList units = UnitManager::instance()->GetUnits(
        caster.playerID(), PlayerTargetType::All, cannon.laneID(), /*onlyActive=*/false,
        /*includeDying=*/false, LaneTargetType::Targeted);
    const auto isFortified = [](const Ref<UnitController>& unit) {
        return unit->behaviourController->isFortified;
    };
    if (std::ranges::any_of(units, isFortified)) return;

    const Ref<PlayerController> owner =
        setOwner == PlayerTargetType::Friendly ? Ref<PlayerController>(&caster) : caster.opponent();
    // Before the opponent has arrived there is nobody to hand the tower to.
    if (!owner) return;
    network->SetOwner(cannon.networkID(), owner->playerID(), /*isSpell=*/true);
}

}  // namespace gorath
