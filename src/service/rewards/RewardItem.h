#pragma once

#include "base/reflect/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

struct CelebrationProperty;

/// Something that the player has been given, with the texts that celebrate it.
struct RewardItem {
    static void Describe(Fields<RewardItem>& fields);

    explicit RewardItem(int amount = 0) : Amount(amount) {}
    virtual ~RewardItem() = default;

    /// The key of this kind's celebration in the design data: the class's name, and for some kinds
    /// a blank and their `type`.
    virtual std::string GetIdentifier() const;
    virtual std::string GetAmountAsString() const;
    /// Singular for an amount of exactly 1.
    virtual std::string RewardTitle() const;
    virtual std::string SpriteName() const;
    virtual std::string LocalizedTapToString() const;
    virtual std::string LocalizedPrizeString() const;
    virtual std::string LocalizedDescriptionString() const;

    /// An empty record when the design data has none for this kind.
    const CelebrationProperty& GetCelebrationproperty() const;

    RewardItem& operator+=(const RewardItem& other);

    /// Negative for something spent.
    int Amount = 0;
};

using RewardItems = std::vector<std::shared_ptr<RewardItem>>;

}  // namespace gorath
