#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "battle/simulation/conditions/DestructibleCondition.h"
#include "battle/simulation/stats/DestructibleStatsEntity.h"
#include "engine/scene/Component.h"

namespace gorath {

class DestructibleStatCondition;

/// The conditions on one carrier, oldest first. A lane holds this class itself; units and towers
/// hold DestructibleConditionController. Listeners must not add or remove conditions, and what a
/// lookup returns lasts until the list next changes.
class ConditionController : public Component {
public:
    using List = std::vector<std::shared_ptr<DestructibleCondition>>;

    /// Forgets everything, without events.
    void Init();

    /// A stat condition replaces the multiplying ones of its stat and stacks with the adding ones;
    /// any other replaces the conditions of exactly its kind.
    void AddCondition(std::shared_ptr<DestructibleCondition> condition);
    /// Removes exactly that kind: removing freezes leaves roots and stuns.
    void RemoveConditions(ConditionKind kind);
    template <class T>
    void RemoveConditions() {
        RemoveConditions(T::classKind);
    }
    void ClearAllConditions();
    /// Removes all that are not permanent.
    void ClearTimedCondtions();
    /// Removes what has run out and brings back what it had displaced.
    void ManualUpdate();

    /// The base value plus the additions before the first multiplication, times that one.
    float ModifyStatValue(const DestructibleStatsEntity& entity) const;

    /// The first condition of a stat, even one that ignores its carrier.
    const DestructibleStatCondition* GetStatCondition(DestructibleStatType statType) const;

    // These see only what acts on the carrier. Auras of others count when exactly of the kind.

    /// The first of exactly that kind.
    const DestructibleCondition* GetCondition(ConditionKind kind) const;

    /// The first that is a T.
    template <class T>
    const T* GetCondition() const {
        const T* own = FindFirst<T>(conditions);
        return own ? own : static_cast<const T*>(FindAura(T::classKind));
    }

    template <class T>
    const T* GetCachedCondition() const {
        return FindFirst<T>(cachedConditions);
    }

    template <class T>
    std::vector<const T*> GetConditions() const {
        std::vector<const T*> found;
        for (const auto& condition : conditions) {
            if (condition->Is<T>() && !condition->ignoreSelf) found.push_back(condition->As<T>());
        }
        for (const DestructibleCondition* aura : FindAuras(T::classKind)) {
            found.push_back(aura->As<T>());
        }
        return found;
    }

    const List& GetAllConditions() const { return conditions; }
    const List& GetAllCachedConditions() const { return cachedConditions; }

    Event<const DestructibleCondition&> OnConditionAdded;
    Event<const DestructibleCondition&> OnConditionRemoved;
    Event<> OnRemoveTimedConditions;
    /// A condition on the list asked for its reaction
    /// (`DestructibleCondition::OnConditionTriggered`).
    Event<const DestructibleCondition&, int> OnConditionEffectTriggered;

    void ConditionEffectTriggered(const DestructibleCondition& condition, int effectIndex);

protected:
    /// Conditions of other carriers that reach this one. None reaches a lane.
    virtual const DestructibleCondition* FindAura(ConditionKind /*kind*/) const { return nullptr; }
    virtual std::vector<DestructibleCondition*> FindAuras(ConditionKind /*kind*/) const {
        return {};
    }
    /// A condition with an aura has come or gone.
    virtual void OnAurasChanged() {}

private:
    template <class T>
    static const T* FindFirst(const List& list) {
        for (const auto& condition : list) {
            if (condition->Is<T>() && !condition->ignoreSelf) return condition->As<T>();
        }
        return nullptr;
    }

    void MakeRoomFor(DestructibleCondition& newcomer);
    void RestoreCached(DestructibleStatType statType);
    void RemoveAt(std::size_t index);

    List conditions;
    /// Stat conditions that wait for the one that replaced them to run out.
    List cachedConditions;
};

}  // namespace gorath
