#pragma once

#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

#include "base/Ref.h"
#include "battle/simulation/abilities/AbilityEffect.h"
#include "battle/simulation/abilities/QueuedAbility.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {

class DestructibleCondition;
class UnitAbilityServerController;

/// The effects by which other units recognise a unit and treat it differently.
struct UnitRoles {
    bool eats = false;          ///< AbilityEatTarget
    bool converts = false;      ///< AbilityTransformToTarget
    bool fortifies = false;     ///< AbilitySetFortify
    bool changesStats = false;  ///< AbilityStatChange
};

/// A unit's abilities: how often and when each was used, and the playing of a use on every peer.
/// Abilities are named by their index in the kind's design record.
class UnitAbilityController : public Component {
public:
    /// Forgets the previous unit's uses.
    void Init(UnitController& unit);
    void ManuelUpdate();
    void OnHealthChange();
    void ConditionRemoved(const DestructibleCondition& condition);

    /// Shows the use and, after the ability's delay, runs its effects.
    void InvokeAbility(const QueuedAbility& use);
    /// False while the ability is held, used up, or barred by the unit's lack of health.
    bool CanTrigger(int index) const;
    /// Holds the first queueable contact ability until a freeze ends; false when there is none.
    bool HoldQueueableAbility();

    int abilityCount() const { return static_cast<int>(unitAbilities.size()); }
    const UnitAbility& GetAbility(int index) const { return *states.at(index).ability; }
    int GetTimesUsed(int index) const { return states.at(index).timesUsed; }
    /// The uses of the first ability with an effect of exactly kind T; 0 without one.
    template <class T>
    int GetTimesUsed() const {
        int abilityIndex = -1;
        return GetAbilityEffect<T>(abilityIndex) ? GetTimesUsed(abilityIndex) : 0;
    }
    /// This unit's own limit of uses, which starts as the record's.
    int GetMaxCount(int index) const { return states.at(index).maxCount; }
    void SetMaxCount(int index, int maxCount) { states.at(index).maxCount = maxCount; }
    bool HasTrigger(UnitAbility::TriggerType trigger) const {
        return (triggerMask & MaskOf(trigger)) != 0;
    }
    const UnitRoles& roles() const { return unitRoles; }
    /// The progress from 0 to 1 toward the first `OnTick` ability; 0 without one.
    float GetNextTimedAbilityValue() const;

    /// The first effect of exactly that kind, and the index of its ability; else null and -1.
    const AbilityEffect* GetAbilityEffect(const std::type_info& kind, int& abilityIndex) const;

    template <class T>
    const T* GetAbilityEffect(int& abilityIndex) const {
        return static_cast<const T*>(GetAbilityEffect(typeid(T), abilityIndex));
    }
    template <class T>
    const T* GetAbilityEffect() const {
        int abilityIndex = -1;
        return GetAbilityEffect<T>(abilityIndex);
    }
    template <class T>
    bool HasAbilityEffect() const {
        return GetAbilityEffect<T>() != nullptr;
    }

    Ref<UnitController> unitController;
    std::span<const UnitAbility> unitAbilities;

private:
    friend class UnitAbilityServerController;

    struct AbilityState {
        const UnitAbility* ability;
        /// The match-clock time from which its period counts.
        double lastTimeActivated;
        int maxCount;
        int timesUsed = 0;
    };

    static std::uint32_t MaskOf(UnitAbility::TriggerType trigger) {
        return 1U << static_cast<int>(trigger);
    }

    void Awake() override;
    float GetTickAnimationLength() const;
    void ShowUse(const UnitAbility& ability, const UnitList& targetList);
    Task CoInvokeAbility(QueuedAbility use);

    Ref<UnitAbilityServerController> serverController;
    std::vector<AbilityState> states;
    /// Abilities held while the unit is frozen, oldest first. Only the master fills it.
    std::vector<int> abilityQueue;
    /// The length of the `OnTick` animation; a period begins when that has played.
    float animLength = 0;
    std::uint32_t triggerMask = 0;
    UnitRoles unitRoles;
};

}  // namespace gorath
