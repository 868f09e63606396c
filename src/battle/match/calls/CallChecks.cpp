#include "battle/match/calls/CallChecks.h"

#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

template <class T>
T& Existing(T* thing, const char* otherwise) {
    if (thing == nullptr) throw RejectedCall(otherwise);
    return *thing;
}

}  // namespace

PlayerController& RequirePlayer(int playerID) {
    return Existing(PlayerManager::GetPlayer(playerID).get(), "no such player");
}

LaneController& RequireLane(int laneID) {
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
