/*
 * Files the auras of the given units into lists, so that a lookup scans just the list of one kind
 * or one stat and tests each entry's reach against the target. A stat aura stands in two lists, by
 * kind and by stat. The entries point to conditions without owning them, so once a condition is
 * destroyed, Rebuild must run before the next lookup.
 */
#include "battle/simulation/conditions/AuraIndex.h"

#include <algorithm>

#include "battle/simulation/conditions/DestructibleConditionController.h"
#include "battle/simulation/conditions/DestructibleStatCondition.h"
#include "battle/simulation/units/UnitController.h"

namespace gorath {
namespace {

template <class Enum>
std::size_t Slot(Enum value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

bool AuraIndex::Aura::Covers(const IDestructibleController& target) const {
    return condition->Covers(*carrier, target);
}

void AuraIndex::Rebuild(const UnitList& units) {
    for (auto& auras : byKind) auras.clear();
    for (auto& auras : byStat) auras.clear();
    for (const Ref<UnitController>& unit : units) {
        for (const auto& condition : unit->conditions().GetAllConditions()) {
            if (condition->aura == PlayerTargetType::None) continue;
            const Aura aura{unit, condition.get()};
            byKind[Slot(condition->kind)].push_back(aura);
            if (const auto* stat = condition->As<DestructibleStatCondition>()) {
                byStat.at(Slot(stat->statType)).push_back(aura);
            }
        }
    }
}

const DestructibleCondition* AuraIndex::FindFirst(ConditionKind kind,
                                                  const IDestructibleController& target) const {
    for (const Aura& aura : byKind[Slot(kind)])
        if (aura.Covers(target)) return aura.condition;
    return nullptr;
}

std::vector<DestructibleCondition*> AuraIndex::FindAll(
    ConditionKind kind, const IDestructibleController& target) const {
    std::vector<DestructibleCondition*> found;
    for (const Aura& aura : byKind[Slot(kind)]) {
        if (aura.Covers(target)) found.push_back(aura.condition);
    }
    return found;
}

// An aura whose amount is 1 counts here, although GetStatFactor passes over it.
bool AuraIndex::HasStatAura(const IDestructibleController& target,
                            DestructibleStatType statType) const {
    return std::ranges::any_of(byStat.at(Slot(statType)),
                               [&](const Aura& aura) { return aura.Covers(target); });
}

float AuraIndex::GetStatFactor(const IDestructibleController& target,
                               DestructibleStatType statType) const {
    // Rebuild files unit by unit, so a carrier's entries are adjacent and remembering the last one
    // is enough. If A covers the target with 1 and then 1.5, and B with 1.2, A's 1 uses up its
    // offer, its 1.5 is skipped and the result is 1.2.
    const UnitController* lastOffering = nullptr;
    for (const Aura& aura : byStat.at(Slot(statType))) {
        const UnitController* carrier = aura.carrier;
        if (carrier == lastOffering || !aura.Covers(target)) continue;
        if (aura.condition->amount != 1) return aura.condition->amount;
        lastOffering = carrier;
    }
    return 1;
}

}  // namespace gorath
