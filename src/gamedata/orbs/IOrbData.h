#pragma once

#include "gamedata/orbs/AIOrbData.h"
#include "gamedata/orbs/OrbType.h"

#include <memory>
#include <string>

namespace gorath {

/// A unit or spell definition, seen as a card of the deck.
struct IOrbData : std::enable_shared_from_this<IOrbData> {
    virtual ~IOrbData() = default;

    virtual OrbType orbType() const = 0;
    virtual int orbID() const = 0;
    /// Mana, before skills and ancient levels.
    virtual int orbCost() const = 0;
    /// Copies in a deck.
    virtual int orbRarity() const = 0;
    virtual const std::string& orbReferenceName() const = 0;
    virtual bool orbIsAncient() const = 0;
    virtual const AIOrbData& aiOrbData() const = 0;
    virtual std::string localizedName() const = 0;
    virtual std::string localizedDescription() const = 0;
};

}  // namespace gorath
