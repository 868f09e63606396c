#pragma once

// Checks for the handlers of remote calls, whose values may come from a broken or dishonest peer.
// Each returns the thing that a value names, or throws RejectedCall, which drops the call.

#include "base/reflect/Enum.h"
#include "engine/room/RemoteCall.h"

namespace gorath {

class LaneController;
class PlayerController;
class Warrants;
struct SpellData;
struct UnitData;

inline void Require(bool condition, const char* otherwise) {
    if (!condition) throw RejectedCall(otherwise);
}

template <class Number>
void RequireRange(Number value, Number low, Number high, const char* otherwise) {
    Require(value >= low && value <= high, otherwise);
}

/// Whether the call being handled came from the other peer rather than from this one.
bool IsFromPeer();
/// While a call of a guest is handled: the warrants of the player it owns; else null.
Warrants* GuestWarrants(int playerID);

PlayerController& RequirePlayer(int playerID);
LaneController& RequireLane(int laneID);
const UnitData& RequireUnitData(int unitID);
const SpellData& RequireSpellData(int spellID);
/// A position on the lane, from its owner's end. A unit may stand a little behind the start.
float RequireLanePosition(const LaneController& lane, float laneT);

template <class Enum>
Enum RequireEnum(int value) {
    Require(IsDefined<Enum>(value), "no such enumeration value");
    return static_cast<Enum>(value);
}

}  // namespace gorath
