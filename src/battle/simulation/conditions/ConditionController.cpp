/*
 * Keeps a carrier's conditions and announces changes to them. AddCondition first takes off what
 * the newcomer displaces, then appends and connects it; apart from Init, removals go through
 * RemoveAt, which also disconnects. ManualUpdate takes off what has expired and brings displaced
 * stat conditions back from the cache.
 */
#include "battle/simulation/conditions/ConditionController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"

namespace gorath {
namespace {

const DestructibleStatCondition* AsConditionOf(DestructibleStatType statType,
                                               const DestructibleCondition& condition) {
    const auto* stat = condition.As<DestructibleStatCondition>();
    return stat && stat->statType == statType ? stat : nullptr;
}

}  // namespace

GORATH_REGISTER(ConditionController);

void ConditionController::Init() {
    for (const auto& condition : conditions) {
        // The conditions are shared and may outlive this list, so each must stop calling this
        // controller. Cached ones were already disconnected when RemoveAt took them off.
        condition->OnConditionTriggered.Disconnect(this,
                                                   &ConditionController::ConditionEffectTriggered);
    }
    if (!conditions.empty()) {
        conditions.clear();
        OnAurasChanged();
    }
    cachedConditions.clear();
}

void ConditionController::AddCondition(std::shared_ptr<DestructibleCondition> condition) {
    // Runs before the append, or the newcomer itself would be found on the list and could be
    // displaced.
    MakeRoomFor(*condition);
    conditions.push_back(condition);
    condition->OnConditionTriggered.Connect(this, &ConditionController::ConditionEffectTriggered);
    if (condition->aura != PlayerTargetType::None) OnAurasChanged();
    OnConditionAdded(*condition);
}

void ConditionController::ConditionEffectTriggered(const DestructibleCondition& condition,
                                                   int effectIndex) {
    OnConditionEffectTriggered(condition, effectIndex);
}

void ConditionController::MakeRoomFor(DestructibleCondition& newcomer) {
    const auto* newStat = newcomer.As<DestructibleStatCondition>();
    // Runs from the back, so that an erasure shifts only entries already visited.
    for (std::size_t i = conditions.size(); i-- > 0;) {
        if (newStat) {
            const auto* older = AsConditionOf(newStat->statType, *conditions[i]);
            if (!older || older->blendMode == StatBlendMode::Add) continue;
            // Copied before RemoveAt, after which this index no longer leads to the older
            // condition.
            if (older->cacheCondition) cachedConditions.push_back(conditions[i]);
            RemoveAt(i);
        } else if (conditions[i]->kind == newcomer.kind) {
            newcomer.OnReplace(*conditions[i]);
            RemoveAt(i);
        }
    }
}

void ConditionController::RemoveAt(std::size_t index) {
    // Keeps the condition alive until the listeners have seen it, since the list may have held the
    // last reference.
    const std::shared_ptr<DestructibleCondition> removed = std::move(conditions[index]);
    conditions.erase(conditions.begin() + static_cast<std::ptrdiff_t>(index));
    removed->OnConditionTriggered.Disconnect(this, &ConditionController::ConditionEffectTriggered);
    if (removed->aura != PlayerTargetType::None) OnAurasChanged();
    OnConditionRemoved(*removed);
}

void ConditionController::RemoveConditions(ConditionKind kind) {
    for (std::size_t i = conditions.size(); i-- > 0;)
        if (conditions[i]->kind == kind) RemoveAt(i);
}

void ConditionController::ClearAllConditions() {
    while (!conditions.empty()) RemoveAt(0);
}

void ConditionController::ClearTimedCondtions() {
    for (std::size_t i = conditions.size(); i-- > 0;)
        if (!conditions[i]->permanent) RemoveAt(i);
    // Raised even when nothing was removed.
    OnRemoveTimedConditions();
}

void ConditionController::ManualUpdate() {
    for (std::size_t i = conditions.size(); i-- > 0;) {
        // What comes back from the cache may replace others, and so shorten the list.
        if (i >= conditions.size() || !conditions[i]->IsExpired()) continue;
        const std::shared_ptr<DestructibleCondition> expired = conditions[i];
        expired->OnExpired();
        // Must come before RestoreCached, or AddCondition would displace the expired condition and
        // could put it into the cache again.
        RemoveAt(i);
        if (const auto* stat = expired->As<DestructibleStatCondition>()) {
            RestoreCached(stat->statType);
        }
    }
}

// The entry that moves up into a freed place is passed over, and waits for the next expiry.
void ConditionController::RestoreCached(DestructibleStatType statType) {
    for (std::size_t i = 0; i < cachedConditions.size(); ++i) {
        if (AsConditionOf(statType, *cachedConditions[i])) {
            // The end time runs on in the cache: a 10-second condition displaced after 4 seconds
            // by one of 3 seconds comes back with about 3 left. AddCondition may append to the
            // cache, which leaves index i valid.
            AddCondition(cachedConditions[i]);
            cachedConditions.erase(cachedConditions.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// List order matters: a base of 10 with +2 and then a factor of 1.5 gives (10 + 2) * 1.5 = 18. A
// disabling condition that is reached gives 0, whatever was added so far. Auras of other carriers
// are not included.
float ConditionController::ModifyStatValue(const DestructibleStatsEntity& entity) const {
    float value = entity.value;
    for (const auto& condition : conditions) {
        const auto* stat = AsConditionOf(entity.statType, *condition);
        if (!stat || stat->ignoreSelf) continue;
        if (stat->disable) return 0;
        if (stat->blendMode == StatBlendMode::Multiply) return value * stat->amount;
        value += stat->amount;
    }
    return value;
}

const DestructibleStatCondition* ConditionController::GetStatCondition(
    DestructibleStatType statType) const {
    for (const auto& condition : conditions) {
        if (const auto* stat = AsConditionOf(statType, *condition)) return stat;
    }
    return nullptr;
}

const DestructibleCondition* ConditionController::GetCondition(ConditionKind kind) const {
    for (const auto& condition : conditions) {
        if (condition->kind == kind && !condition->ignoreSelf) return condition.get();
    }
    // An aura answers only when none of the carrier's own conditions fits.
    return FindAura(kind);
}

}  // namespace gorath
