#pragma once

#include <vector>

#include "base/math/Vector3.h"
#include "foundation/singletons/Monoton.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class UILaneHotSpotController;

/// The three drop zones of the HUD, one over each lane.
class UILaneHotSpotManager : public Monoton<UILaneHotSpotManager> {
public:
    static void Describe(Fields<UILaneHotSpotManager>& fields);

    /// Fits the zones to the lanes as the battle camera sees them now.
    void MatchUILaneHotSpotWithGameCamera();
    void ToggleAll(bool toggleBool, PlayerTargetType playerTarget);
    Vector3 GetLanePosition(int laneID) const;

    /// By lane id.
    std::vector<Ref<UILaneHotSpotController>> uiLanes;

private:
    void Start() override;
};

}  // namespace gorath
