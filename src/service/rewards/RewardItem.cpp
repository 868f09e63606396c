/*
 * Gives reward items their default texts, looked up in the design data. The text getters go
 * through GetCelebrationproperty, which asks the virtual GetIdentifier for its key, so a kind that
 * overrides only the identifier gets its own texts from the inherited getters.
 */
#include "service/rewards/RewardItem.h"

#include "gamedata/GameData.h"
#include "gamedata/meta/CelebrationProperty.h"

namespace gorath {

void RewardItem::Describe(Fields<RewardItem>& fields) {
    fields.Add("Amount", &RewardItem::Amount);
}

std::string RewardItem::GetIdentifier() const {
    // typeid of the dereferenced object yields the derived class, even when called through a
    // RewardItem reference.
    return TypeName(typeid(*this));
}

std::string RewardItem::GetAmountAsString() const {
    return std::to_string(Amount);
}

std::string RewardItem::RewardTitle() const {
    const CelebrationProperty& celebration = GetCelebrationproperty();
    // Amounts of 0 and -1 take the plural text too.
    return Amount == 1 ? celebration.localizedTitleStringOne()
                       : celebration.localizedTitleStringMultiple();
}

std::string RewardItem::SpriteName() const {
    return GetCelebrationproperty().spriteName;
}

std::string RewardItem::LocalizedTapToString() const {
    return GetCelebrationproperty().localizedTapToString();
}

std::string RewardItem::LocalizedPrizeString() const {
    return GetCelebrationproperty().localizedPrizeString();
}

std::string RewardItem::LocalizedDescriptionString() const {
    return GetCelebrationproperty().localizedDescriptionString();
}

const CelebrationProperty& RewardItem::GetCelebrationproperty() const {
    // Static, so the reference returned for a missing record outlives the call.
    static const CelebrationProperty none;
    // Both pointers are followed unchecked, so the design data must be loaded before a text is
    // asked for.
    const auto& celebrations = *GameData::current()->CelebrationProperties;
    const auto found = celebrations.find(GetIdentifier());
    return found == celebrations.end() ? none : found->second;
}

RewardItem& RewardItem::operator+=(const RewardItem& other) {
    Amount += other.Amount;
    return *this;
}

}  // namespace gorath
