/*
 * Keeps one unit's ability state and plays its uses. Init binds the controller to the unit's kind
 * and rebuilds everything remembered about the previous unit. A use then arrives at InvokeAbility,
 * which checks it, counts it, shows it and starts CoInvokeAbility to run the effects after the
 * delay. Updates and health changes are passed to the server controller on the master only, and
 * that controller shares the state kept here.
 */
#include "battle/simulation/abilities/UnitAbilityController.h"

#include <algorithm>
#include <array>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/TimeManager.h"
#include "battle/simulation/abilities/UnitAbilityServerController.h"
#include "battle/simulation/abilities/effects/AbilityEatTarget.h"
#include "battle/simulation/abilities/effects/AbilitySetFortify.h"
#include "battle/simulation/abilities/effects/AbilityStatChange.h"
#include "battle/simulation/abilities/effects/AbilityTransformToTarget.h"
#include "battle/simulation/conditions/DestructibleFreezeCondition.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLooks.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

using Trigger = UnitAbility::TriggerType;

/// Whether the uses of a trigger come with the units that its event was about.
bool NamesUnits(Trigger trigger) {
    using enum UnitAbility::TriggerType;
    // A trigger missing from this list counts as naming units, so CoInvokeAbility quietly skips
    // its target-needing effects when no target is left.
    constexpr std::array aboutTheOwner{OnSpawn, OnEnterTowerZone, OnLeaveTowerZone, OnDeath,
                                       OnTap,   OnTick,           OnHealthBelow,    OnExitCombat};
    return std::ranges::find(aboutTheOwner, trigger) == aboutTheOwner.end();
}

}  // namespace

GORATH_REGISTER(UnitAbilityController);

void UnitAbilityController::Awake() {
    serverController = GetComponent<UnitAbilityServerController>();
}

void UnitAbilityController::Init(UnitController& unit) {
    unitController = &unit;
    // This is a view of the kind's records, not a copy, and the states below point into the same
    // records.
    unitAbilities = unit.data().unitAbilities;
    abilityQueue.clear();
    states.clear();
    triggerMask = 0;
    for (const UnitAbility& ability : unitAbilities) {
        // The period of a tick ability starts counting now, and the limit is copied so that
        // SetMaxCount changes it for this unit alone.
        states.push_back({&ability, TimeManager::networkTime(), ability.maxCount});
        triggerMask |= MaskOf(ability.trigger);
    }
    // The role lookups go through GetAbility, which reads the states, so they must come after the
    // loop that fills them.
    unitRoles = {
        .eats = HasAbilityEffect<AbilityEatTarget>(),
        .converts = HasAbilityEffect<AbilityTransformToTarget>(),
        .fortifies = HasAbilityEffect<AbilitySetFortify>(),
        .changesStats = HasAbilityEffect<AbilityStatChange>(),
    };
    animLength = GetTickAnimationLength();
    serverController->Init(*this);
}

float UnitAbilityController::GetTickAnimationLength() const {
    float length = 0;
    for (const UnitAbility& ability : unitAbilities) {
        if (ability.trigger == Trigger::OnTick && !ability.unitAnimation.empty()) {
            // When several tick abilities have an animation, the length of the last one stands.
            length = UnitLooks::current().GetClipLength(*unitController, ability.unitAnimation);
        }
    }
    return length;
}

void UnitAbilityController::ManuelUpdate() {
    // The authority step only ever looks at `OnTick` abilities, so a unit without one skips it.
    if (HasTrigger(Trigger::OnTick) && PlayerManager::isServer()) serverController->ManualUpdate();
}

void UnitAbilityController::OnHealthChange() {
    if (PlayerManager::isServer()) serverController->OnHealthChange();
}

void UnitAbilityController::ConditionRemoved(const DestructibleCondition& condition) {
    if (condition.Is<DestructibleFreezeCondition>()) serverController->ResolveQueuedAbilities();
}

bool UnitAbilityController::CanTrigger(int index) const {
    const AbilityState& state = states.at(index);
    // An ability that is already held cannot be used again until it has left the queue.
    if (std::ranges::find(abilityQueue, index) != abilityQueue.end()) return false;
    if (unitController->health <= 0 && !state.ability->canActivateOnDying &&
        state.ability->trigger != Trigger::OnDeath) {
        return false;
    }
    // With a limit of 2, the uses made at counts 0 and 1 pass and the one at count 2 is refused.
    return state.maxCount == 0 || state.timesUsed < state.maxCount;
}

bool UnitAbilityController::HoldQueueableAbility() {
    for (int i = 0; i < abilityCount(); ++i) {
        const UnitAbility& ability = GetAbility(i);
        if (!ability.isQueueable || ability.trigger != Trigger::OnEnterEnemyCollider) continue;
        abilityQueue.push_back(i);
        return true;
    }
    return false;
}

void UnitAbilityController::InvokeAbility(const QueuedAbility& use) {
    AbilityState& state = states.at(use.abilityIndex);
    const bool isBarredByShelter =
        state.ability->trigger != Trigger::OnSpawn && unitController->isSheltered();
    // The limits are tested again at the moment of playing, because uses are decided earlier: of
    // two pending uses of an ability limited to one, the second is dropped here.
    if (isBarredByShelter || !CanTrigger(use.abilityIndex)) return;
    // The stamp can lie in the future: at time 10, with a clip of 1.5 and an offset of 0.5, it is
    // 12, and the progress stays at 0 until then.
    state.lastTimeActivated =
        TimeManager::networkTime() + animLength + unitController->data().customTickOffset;
    // Counted before the delay, so a further use arriving meanwhile sees it, and a use counts even
    // if its effects are skipped later.
    ++state.timesUsed;
    ShowUse(*state.ability, use.targetList());
    StartTask(CoInvokeAbility(use));
}

void UnitAbilityController::ShowUse(const UnitAbility& ability, const UnitList& targetList) {
    UnitController& unit = *unitController;
    if (!ability.unitAnimation.empty()) unit.TriggerSpecialAnimation(ability.unitAnimation);
    UnitLooks::current().TriggerAbilityVFX(unit, ability, targetList);
    if (ability.responsibleForAudio) {
        for (const AudioClipData& sound : GorathAudioManager::GetUnitAudio(unit.id).abilities) {
            sound.Play();
        }
    }
}

// Hosted here and not on the unit, whose tasks end with its removal: a use outlasts that.
Task UnitAbilityController::CoInvokeAbility(QueuedAbility use) {
    // The use is a parameter by value because the caller's own may be gone before the delay ends.
    // The record comes from the use and not from the states, which Init may have refilled for
    // another unit by then.
    const UnitAbility& ability = use.unitAbility();
    co_await Seconds(ability.abilityDelay);

    for (const auto& effect : ability.abilityEffects) {
        // Asked anew each time, because an effect that spawns may itself reuse an object.
        UnitController* owner = use.owner.UnlessReused();
        if (!owner || !effect) continue;
        // Built again for each effect, since an earlier one may have changed which targets still
        // stand for the same unit.
        const UnitList targetList = use.targetList();
        // The units that the use was about may all have gone, which is nobody's mistake.
        if (targetList.empty() && effect->NeedsTarget() && NamesUnits(ability.trigger)) continue;
        effect->Activate(*owner, targetList);
        // Both halves of one effect run before the next effect starts, so on the master a later
        // Activate follows the earlier effects' ActivateServer.
        if (PlayerManager::isServer()) effect->ActivateServer(*owner, targetList);
    }
}

float UnitAbilityController::GetNextTimedAbilityValue() const {
    for (const AbilityState& state : states) {
        if (state.ability->trigger == Trigger::OnTick) {
            // The subtraction is done in double and only the small difference is narrowed, which
            // keeps precision as the clock grows.
            const auto elapsed =
                static_cast<float>(TimeManager::networkTime() - state.lastTimeActivated);
            // With a period of 4 seconds, 1 second elapsed gives 0.25; the clamp covers stamps in
            // the future and overdue ticks.
            return Math::Clamp01(elapsed / state.ability->triggerCount);
        }
    }
    return 0;
}

const AbilityEffect* UnitAbilityController::GetAbilityEffect(const std::type_info& kind,
                                                             int& abilityIndex) const {
    // The caller's variable is itself the loop counter, so on a match it already holds the
    // ability's index.
    for (abilityIndex = 0; abilityIndex < abilityCount(); ++abilityIndex) {
        for (const auto& entry : GetAbility(abilityIndex).abilityEffects) {
            const AbilityEffect* effect = entry.get();
            // The type must match exactly, so an effect derived from the kind is not found; the
            // templates rely on this for their static_cast.
            if (effect && typeid(*effect) == kind) return effect;
        }
    }
    // The loop has left the index at the ability count, which must not pass for a valid position.
    abilityIndex = -1;
    return nullptr;
}

}  // namespace gorath
