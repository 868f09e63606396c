/*
 * Turns the raw ids and positions carried by remote calls into live objects or checked values.
 * Each lookup passes its possibly null result through one helper, which throws RejectedCall, so
 * handlers receive references and need no null checks. Two further functions read the room
 * client's current call sender to tell whose call is running.
 */
#include "battle/match/calls/CallChecks.h"

#include "battle/match/calls/Warrants.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "engine/room/RoomClient.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

template <class T>
T& Existing(T* thing, const char* otherwise) {
    if (thing == nullptr) throw RejectedCall(otherwise);
    return *thing;
}

/// How far behind its lane's start a unit may be put: one that grows as it is transformed steps
/// back by half its growth.
constexpr float mostBehindStart = 2;

}  // namespace

bool IsFromPeer() {
    return RoomClient::instance().callSender() != nullptr;
}

Warrants* GuestWarrants(int playerID) {
    const CallSender* sender = RoomClient::instance().callSender();
    // A guest naming another player's ID gets null here, just as the master and local calls do, so
    // null alone does not mean the call is permitted.
    if (!sender || sender->isMaster || sender->actorNumber != playerID) return nullptr;
    return RequirePlayer(playerID).warrants.get();
}

float RequireLanePosition(const LaneController& lane, float laneT) {
    // Both ends are inclusive: on a lane of length 40, -2 and 40 pass while -2.5 throws. NaN fails
    // both comparisons and is rejected too.
    RequireRange(laneT, -mostBehindStart, lane.maxDistance(), "a position off the lane");
    return laneT;
}

PlayerController& RequirePlayer(int playerID) {
    return Existing(PlayerManager::GetPlayer(playerID).get(), "no such player");
}

LaneController& RequireLane(int laneID) {
    // Without a lane manager, every ID is rejected like an unknown lane.
    const Ref<LaneManager> lanes = LaneManager::instance();
    return Existing(lanes ? lanes->GetLane(laneID).get() : nullptr, "no such lane");
}

const UnitData& RequireUnitData(int unitID) {
    return Existing(InterfaceStaticData::GetUnitData(unitID), "no such kind of unit");
}

const SpellData& RequireSpellData(int spellID) {
    return Existing(InterfaceStaticData::GetSpellData(spellID), "no such spell");
}

}  // namespace gorath
