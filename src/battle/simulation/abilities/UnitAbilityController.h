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
    /// The end of a freeze, root or stun lets the held contact abilities go.
    virtual void ConditionRemoved(const DestructibleCondition& condition);

    /// Shows the use and, after the ability's delay, runs its effects.
    void InvokeAbility(const QueuedAbility& use);
    /// False while the ability is held, used up, or barred by the unit's lack of health.
    bool CanTrigger(int index) const;
    /// The same for an ability given by its record; false for one that this unit's kind lacks.
    bool CanTrigger(const UnitAbility& ability) const {
        const int index = IndexOf(ability);
        return index >= 0 && CanTrigger(index);
    }
    /// Holds the first queueable contact ability until a freeze ends; false when there is none.
    bool HoldQueueableAbility();

    int abilityCount() const { return static_cast<int>(unitAbilities.size()); }
    const UnitAbility& GetAbility(int index) const { return *states.at(index).ability; }
    int GetTimesUsed(int index) const { return states.at(index).timesUsed; }
    /// 0 for an ability that this unit's kind lacks.
    int GetTimesUsed(const UnitAbility& ability) const {
        const int index = IndexOf(ability);
        return index >= 0 ? GetTimesUsed(index) : 0;
    }
    /// The uses of the first ability with an effect of exactly that kind; 0 without one.
    int GetTimesUsed(const std::type_info& abilityType) const {
        int abilityIndex = -1;
        return GetAbilityEffect(abilityType, abilityIndex) ? GetTimesUsed(abilityIndex) : 0;
    }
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

    const AbilityEffect* GetAbilityEffect(const std::type_info& abilityType) const {
        int abilityIndex = -1;
        return GetAbilityEffect(abilityType, abilityIndex);
    }
    bool HasAbilityEffect(const std::type_info& abilityType) const {
        return GetAbilityEffect(abilityType) != nullptr;
    }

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

    // What the unit keeps of each ability, in one record per ability rather than an array for
    // each value, so that the values of one ability cannot fall out of step with its position.
    struct AbilityState {
        const UnitAbility* ability;
        /// The match-clock time from which its period counts.
        double lastTimeActivated;
        int maxCount;
        int timesUsed = 0;
    };

    /// The position of the record among this unit's abilities; -1 for another kind's.
    int IndexOf(const UnitAbility& ability) const {
        for (int i = 0; i < abilityCount(); ++i) {
            if (&GetAbility(i) == &ability) return i;
        }
        return -1;
    }

    static std::uint32_t MaskOf(UnitAbility::TriggerType trigger) {
        return 1U << static_cast<int>(trigger);
    }

    void Awake() override;
    float GetTickAnimationLength() const;
    void ShowUse(const UnitAbility& ability, const UnitList& targetList);
    Task CoInvokeAbility(QueuedAbility use);

    Ref<UnitAbilityServerController> serverController;
    std::vector<AbilityState> states;
    /// Abilities held while the unit is frozen, oldest first. Only the master fills it. They are
    /// held by their index, which is what a use is sent with: the records are the kind's, shared
    /// by every unit of it.
    std::vector<int> abilityQueue;
    /// The length of the `OnTick` animation; a period begins when that has played.
    float animLength = 0;
    std::uint32_t triggerMask = 0;
    UnitRoles unitRoles;
};

}  // namespace gorath
