#pragma once

// Checks for the handlers of remote calls, whose values may come from a broken or dishonest peer.
// Each returns the thing that a value names, or throws RejectedCall, which drops the call.

#include "base/reflect/Enum.h"
#include "engine/room/RemoteCall.h"

namespace gorath {

class LaneController;
class PlayerController;
struct SpellData;
struct UnitData;

inline void Require(bool condition, const char* otherwise) {
    if (!condition) throw RejectedCall(otherwise);
}

PlayerController& RequirePlayer(int playerID);
LaneController& RequireLane(int laneID);
const UnitData& RequireUnitData(int unitID);
const SpellData& RequireSpellData(int spellID);

template <class Enum>
Enum RequireEnum(int value) {
    Require(IsDefined<Enum>(value), "no such enumeration value");
    return static_cast<Enum>(value);
}

}  // namespace gorath
