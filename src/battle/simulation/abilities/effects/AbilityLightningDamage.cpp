/*
 * Strikes the nearest units in range once the owner touches a target that is not a converter.
 * Activate only shows the lightning, and ActivateServer only sends the damage. Each calls
 * GetTargets for itself, so the choice must not depend on chance or on anything that differs
 * between peers, or the lightning would hit other units than the damage.
 */
#include "battle/simulation/abilities/effects/AbilityLightningDamage.h"

#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLooks.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "gamedata/InterfaceStaticData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gorath {
namespace {

// Adds a fixed cost per lane crossed to the gap along the lane, taking the two laneT values as
// counted from opposite ends. With a maxDistance of 10, an owner at 3 and a unit at 5 are 2 apart;
// one lane over, with a crossLaneDistance of 4, that makes 6.
float GetDistance(const UnitController& owner, const UnitController& unit) {
    const auto lanesApart = static_cast<float>(std::abs(owner.laneID() - unit.laneID()));
    return lanesApart * InterfaceStaticData::gameSettings()->crossLaneDistance +
           std::abs(owner.lane()->maxDistance() - owner.laneT - unit.laneT);
}

}  // namespace

GORATH_REGISTER(AbilityLightningDamage);

void AbilityLightningDamage::Describe(Fields<AbilityLightningDamage>& fields) {
    fields.Base<AbilityEffect>();
    fields.Add("playerTarget", &AbilityLightningDamage::playerTarget);
    fields.Add("damage", &AbilityLightningDamage::damage);
    fields.Add("targetCount", &AbilityLightningDamage::targetCount);
    fields.Add("range", &AbilityLightningDamage::range);
}

void AbilityLightningDamage::Activate(UnitController& owner, const UnitList& /*targetList*/) const {
    const UnitList struck = GetTargets(owner);
    if (struck.empty()) return;
    UnitLooks::current().ShowChainLightning(owner, struck);
}

void AbilityLightningDamage::ActivateServer(UnitController& owner,
                                            const UnitList& /*targetList*/) const {
    for (const UnitController* unit : GetTargets(owner)) {
        UnitNetworkController::instance()->ChangeHealth(owner.networkID(), unit->networkID(),
                                                        -damage);
    }
}

UnitList AbilityLightningDamage::GetTargets(const UnitController& owner) const {
    const auto contact = std::ranges::find_if(owner.targets, [](const UnitTarget& target) {
        return !target.unitController->abilityController->roles().converts;
    });
    // Touching nothing, or converters alone, means that no unit is struck, however near others
    // are.
    if (contact == owner.targets.end()) return {};
    UnitList units = UnitManager::instance()->GetUnits(owner.playerID(), playerTarget,
                                                       contact->unitController->laneID(), true,
                                                       false, LaneTargetType::All);
    const auto distance = [&](const UnitController* unit) { return GetDistance(owner, *unit); };
    // A unit at exactly the range is kept.
    std::erase_if(units, [&](const UnitController* unit) { return distance(unit) > range; });
    // Stable, so that units at equal distance keep the order in which GetUnits listed them and the
    // cut below does not choose between them arbitrarily.
    std::ranges::stable_sort(units, {}, distance);
    // Only ever shortens the list: growing it would add null pointers. A targetCount of 3 keeps 3
    // of 5 units, but both of 2. A negative count is raised to 0 first, as it would otherwise
    // become a huge unsigned size.
    units.resize(std::min(units.size(), static_cast<std::size_t>(std::max(0, targetCount))));
    return units;
}

}  // namespace gorath
