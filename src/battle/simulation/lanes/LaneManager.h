#pragma once

#include <vector>

#include "base/Ref.h"
#include "battle/simulation/units/UnitList.h"
#include "engine/scene/Component.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class GameObject;
class LaneController;
class PlayerController;

/// By how much the computer's enemies outweigh its own units in a lane, in health.
enum class LaneDominance {
    Neutral,      ///< 2 either way
    Outnumbered,  ///< less than -2
    Dominated,    ///< more than 2
    Empty,        ///< at most 1 either way
};

/// Builds the battlefield's lanes, all equally long in lane distance, and steps their conditions.
class LaneManager : public Component {
public:
    static void Describe(Fields<LaneManager>& fields);

    /// The battle scene's manager; null outside a battle.
    static Ref<LaneManager> instance();

    /// Each object holds one lane's points as its children, from the local island onward.
    void Init(const std::vector<Ref<GameObject>>& laneObjects);

    /// Null for an unknown id.
    Ref<LaneController> GetLane(int laneID) const;
    std::vector<Ref<LaneController>> GetLanes(int laneID, LaneTargetType laneTarget) const;

    /// The requester's enemies in a lane, as far as it can see them, without the dying.
    UnitList GetUnits(int laneID, const PlayerController& requester) const;
    /// The health of the requester's enemies less that of its own units.
    int GetTotalHpInLane(int laneID, const PlayerController& requester) const;
    /// The damage of the requester's enemies.
    int GetTotalAPInLane(int laneID, const PlayerController& requester) const;
    /// As the computer player sees it; `Empty` in a match without one.
    LaneDominance EvaluateLaneDominance(int laneID) const;
    LaneDominance EvaluateLaneDominance(int laneID, const PlayerController& requester) const;

    /// Indexed by lane id.
    std::vector<Ref<LaneController>> laneControllers;

private:
    void Awake() override;
    void Update() override;
    void EqualizeLengths();

    Ref<LaneController> laneTemplate;
};

}  // namespace gorath
