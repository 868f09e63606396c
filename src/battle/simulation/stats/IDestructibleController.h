#pragma once

#include <cstdint>

namespace gorath {

class DestructibleConditionController;
class DestructibleStats;
class Transform;

enum class DestructibleType : std::uint8_t { None, Unit, Tower };

/// Anything that stands in a lane with stats and conditions: a unit or a cannon tower.
class IDestructibleController {
public:
    virtual DestructibleStats& stats() const = 0;
    virtual DestructibleConditionController& conditions() const = 0;
    virtual DestructibleType destructibleType() const = 0;
    /// -1 without an owner.
    virtual int playerID() const = 0;
    virtual int laneID() const = 0;
    /// The id of its design record.
    virtual int unitID() const = 0;
    /// Its id on the wire.
    virtual std::uint8_t networkID() const = 0;
    virtual Transform& GetTransform() const = 0;

protected:
    virtual ~IDestructibleController() = default;
};

}  // namespace gorath
