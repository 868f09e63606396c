/*
 * Decides when a unit's own abilities are due and queues their use with UnitNetworkController
 * instead of running any effect here. ManualUpdate checks the periodic abilities, OnHealthChange
 * compares health with thresholds, and ResolveQueuedAbilities empties the queue of held abilities.
 * All three send through SendUse and work on the controller that Init stores, so Init has to come
 * first.
 */
#include "battle/simulation/abilities/UnitAbilityServerController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/abilities/UnitAbilityController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Time.h"

namespace gorath {
namespace {

// Attack speed divides the period: a triggerCount of 6 at attack speed 2 comes due every 3
// seconds.
float GetPeriod(const UnitAbility& ability, const UnitController& unit) {
    if (!ability.affectedByAttSpeed) return ability.triggerCount;
    return ability.triggerCount * (1 / unit.GetStat(DestructibleStatType::AttackSpeed));
}

}  // namespace

GORATH_REGISTER(UnitAbilityServerController);

void UnitAbilityServerController::Init(UnitAbilityController& controller) {
    abilityController = &controller;
}

void UnitAbilityServerController::ManualUpdate() {
    UnitAbilityController& abilities = *abilityController;
    const UnitController& unit = *abilities.unitController;
    const bool isClockHeld =
        unit.isFrozen() || (unit.state != UnitState::Idle && unit.state != UnitState::Move);

    for (int i = 0; i < abilities.abilityCount(); ++i) {
        auto& state = abilities.states[i];
        // Only the periods of `OnTick` abilities are ever read, so only theirs are held.
        if (state.ability->trigger != UnitAbility::TriggerType::OnTick) continue;
        // Moving the start forward by one step cancels the time that passes during it, so the
        // progress made is kept. Held 1 second into a 3 second period, the ability still has 2
        // seconds to go afterwards.
        if (isClockHeld) state.lastTimeActivated += Time::fixedDeltaTime;
        const bool isDue =
            TimeManager::networkTime() - state.lastTimeActivated >= GetPeriod(*state.ability, unit);
        // A refused use stays due, and would go over the wire in every step.
        if (isDue && !unit.isSheltered() && abilities.CanTrigger(i)) SendUse(i);
    }
}

void UnitAbilityServerController::OnHealthChange() {
    const UnitAbilityController& abilities = *abilityController;
    const auto health = static_cast<float>(abilities.unitController->health);
    for (int i = 0; i < abilities.abilityCount(); ++i) {
        const UnitAbility& ability = abilities.GetAbility(i);
        // The threshold is an amount of health, not a share, and it is strict: with a triggerCount
        // of 50, health 50 sends nothing and 49 does. Nothing here remembers an earlier send, so
        // each call below the threshold sends again.
        if (ability.trigger == UnitAbility::TriggerType::OnHealthBelow &&
            health < ability.triggerCount) {
            SendUse(i);
        }
    }
}

void UnitAbilityServerController::ResolveQueuedAbilities() {
    // The queue is emptied before anything is sent, so an ability queued during the loop waits for
    // the next call and cannot disturb the iteration.
    const std::vector<int> held = std::exchange(abilityController->abilityQueue, {});
    for (const int abilityIndex : held) {
        UnitIDList targets;
        for (const UnitTarget& target : abilityController->unitController->targets) {
            targets.push_back(target.unitController->networkID());
        }
        SendUse(abilityIndex, targets);
    }
}

void UnitAbilityServerController::SendUse(int abilityIndex, const UnitIDList& targets) const {
    UnitNetworkController::instance()->QueueAbility(abilityController->unitController->networkID(),
                                                    abilityIndex, targets);
}

}  // namespace gorath
