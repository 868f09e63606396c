/*
 * Builds one lane for each scene object, brings the lanes to a common length and steps them on
 * every update. It also answers questions about the units in a lane, which it does not store: each
 * answer is worked out afresh from the unit manager's lists. The dominance rating rests on the
 * health difference, which in turn rests on asking for the enemies of both players.
 */
#include "battle/simulation/lanes/LaneManager.h"

#include <cstdlib>

#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

// Kept in the `World` rather than in a static variable; `Awake` fills it and `instance` reads it.
struct CurrentLaneManager {
    Ref<LaneManager> manager;
};

std::vector<Vector3> GetChildPositions(const Transform& parent) {
    std::vector<Vector3> positions;
    for (int i = 0; i < parent.childCount(); ++i) {
        positions.push_back(parent.GetChild(i)->position());
    }
    return positions;
}

int SumHealth(const UnitList& units) {
    int total = 0;
    for (const UnitController* unit : units) total += unit->health;
    return total;
}

}  // namespace

GORATH_REGISTER(LaneManager);

void LaneManager::Describe(Fields<LaneManager>& fields) {
    fields.Base<Component>();
    fields.Add("laneTemplate", &LaneManager::laneTemplate);
}

Ref<LaneManager> LaneManager::instance() {
    return World::Get<CurrentLaneManager>().manager;
}

void LaneManager::Awake() {
    World::Get<CurrentLaneManager>().manager = this;
}

void LaneManager::Init(const std::vector<Ref<GameObject>>& laneObjects) {
    for (std::size_t i = 0; i < laneObjects.size(); ++i) {
        const Ref<LaneController> lane = Instantiate(laneTemplate, transform());
        // The index becomes the lane's id, which keeps ids and positions in `laneControllers`
        // equal. `GetLane` relies on that.
        lane->Init(static_cast<int>(i), GetChildPositions(*laneObjects[i]->transform()));
        lane->SetVisualScaleFactor(BattleLooks::current().LaneScale(static_cast<int>(i)));
        laneControllers.push_back(lane);
    }
    EqualizeLengths();
}

// Gives all lanes the first lane's length in lane distance and records how long each was against
// the last. Lengths of 20, 30 and 40 give the factors 0.5, 0.75 and 1, and each lane then measures
// 20.
void LaneManager::EqualizeLengths() {
    if (laneControllers.empty()) return;
    const float firstLength = laneControllers.front()->maxDistance();
    const float lastLength = laneControllers.back()->maxDistance();
    for (LaneController* lane : laneControllers) {
        // Must come before `Normalize`, which overwrites the length that this factor is taken
        // from.
        lane->SetLogicalScaleFactor(lane->maxDistance() / lastLength);
        lane->Normalize(firstLength);
    }
}

void LaneManager::Update() {
    for (LaneController* lane : laneControllers) lane->ManualUpdate();
}

Ref<LaneController> LaneManager::GetLane(int laneID) const {
    if (laneID < 0 || laneID >= std::ssize(laneControllers)) return nullptr;
    return laneControllers[static_cast<std::size_t>(laneID)];
}

std::vector<Ref<LaneController>> LaneManager::GetLanes(int laneID,
                                                       LaneTargetType laneTarget) const {
    std::vector<Ref<LaneController>> found;
    for (const Ref<LaneController>& lane : laneControllers) {
        if (CoreGameTools::IsLaneTarget(lane->laneID, laneID, laneTarget)) found.push_back(lane);
    }
    return found;
}

// The requester's id together with `Enemy` selects the other side's units, so passing the opponent
// instead yields the requester's own.
UnitList LaneManager::GetUnits(int laneID, const PlayerController& requester) const {
    return UnitManager::instance()->GetUnits(requester.playerID(), PlayerTargetType::Enemy, laneID,
                                             false, false, LaneTargetType::Targeted);
}

// Positive when the enemies have more health: 12 against 9 gives 3. The requester's own units are
// fetched as the opponent's enemies, so they are counted by the opponent's view of the lane.
int LaneManager::GetTotalHpInLane(int laneID, const PlayerController& requester) const {
    return SumHealth(GetUnits(laneID, requester)) -
           SumHealth(GetUnits(laneID, *requester.opponent()));
}

int LaneManager::GetTotalAPInLane(int laneID, const PlayerController& requester) const {
    int total = 0;
    for (const UnitController* unit : GetUnits(laneID, requester)) {
        // Each unit's damage loses its fraction before it is added, so two units with 1.5 each
        // make 2, not 3.
        total += static_cast<int>(unit->GetStat(DestructibleStatType::Damage));
    }
    return total;
}

LaneDominance LaneManager::EvaluateLaneDominance(int laneID) const {
    const Ref<PlayerController> computer = PlayerManager::GetAIPlayer();
    return computer ? EvaluateLaneDominance(laneID, *computer) : LaneDominance::Empty;
}

LaneDominance LaneManager::EvaluateLaneDominance(int laneID,
                                                 const PlayerController& requester) const {
    constexpr int margin = 2;
    const int enemyLead = GetTotalHpInLane(laneID, requester);
    // A lane without units and one with equal health on both sides both end here. With the margin
    // of 2, a lead of 1 is `Empty`, 2 or -2 is `Neutral`, 3 is `Dominated` and -3 is
    // `Outnumbered`.
    if (std::abs(enemyLead) < margin) return LaneDominance::Empty;
    if (std::abs(enemyLead) == margin) return LaneDominance::Neutral;
    return enemyLead > 0 ? LaneDominance::Dominated : LaneDominance::Outnumbered;
}

}  // namespace gorath
