/*
 * Activation takes one of two paths. Health with an aura is changed directly on the units found,
 * at once and whatever the targets are. Every other case goes through ChangeStat on the owner,
 * with the aura as the reach, unless one of the targets is no ordinary opponent. The fields for
 * units in front and for stealing count only on the first path, those for blending, caching and
 * visuals only on the second.
 */
#include "battle/simulation/abilities/effects/AbilityStatChange.h"

#include <algorithm>
#include <cmath>

#include "base/math/Math.h"
#include "battle/match/CoreGameTools.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {
namespace {

/// A unit that is not fought in the ordinary way, and so does not set the effect off.
bool IsNoOpponent(const UnitController* unit) {
    const UnitRoles& roles = unit->abilityController->roles();
    return unit->behaviourController->isUnderground || roles.eats || roles.converts;
}

}  // namespace

GORATH_REGISTER(AbilityStatChange);

void AbilityStatChange::Describe(Fields<AbilityStatChange>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("stat", &AbilityStatChange::stat);
    fields.Add("amount", &AbilityStatChange::amount);
    fields.Add("aura", &AbilityStatChange::aura);
    fields.Add("auraLaneTarget", &AbilityStatChange::auraLaneTarget);
    fields.Add("onlyTargetUnitsInFront", &AbilityStatChange::onlyTargetUnitsInFront);
    fields.Add("ignoreSelf", &AbilityStatChange::ignoreSelf);
    fields.Add("steal", &AbilityStatChange::steal);
    fields.Add("blendMode", &AbilityStatChange::blendMode);
    fields.Add("cacheStatChange", &AbilityStatChange::cacheStatChange);
    fields.Add("enableVisualEffect", &AbilityStatChange::enableVisualEffect);
}

void AbilityStatChange::Activate(UnitController& owner, const UnitList& targetList) const {
    if (stat == DestructibleStatType::Health && aura != PlayerTargetType::None) {
        ChangeHealthInAura(owner);
    } else if (std::ranges::none_of(targetList, IsNoOpponent)) {
        ChangeStat(owner, {stat, blendMode, amount.disable, cacheStatChange, enableVisualEffect},
                   amount.amount, {aura, auraLaneTarget, ignoreSelf});
    }
}

void AbilityStatChange::ChangeHealthInAura(UnitController& owner) const {
    UnitList units = GetActiveUnits(owner, aura, auraLaneTarget);
    if (onlyTargetUnitsInFront) units = CoreGameTools::GetUnitsInFront(owner, units);
    // Units are hit without a source, while the owner's own gain below names the owner as its
    // source.
    for (UnitController* unit : units) {
        if (!ignoreSelf || unit != &owner) unit->ChangeHealth(nullptr, Math::ToInt(amount.amount));
    }
    if (steal) {
        // The amount is negative when the aura hurts, so the sign is dropped: 3 units at -2 give
        // the owner 6.
        owner.ChangeHealth(&owner,
                           Math::ToInt(std::abs(static_cast<float>(units.size()) * amount.amount)));
    }
}

}  // namespace gorath
