/*
 * Declares the lane's side of the condition visuals, joining VFXController's bindings with the
 * LaneLooks interface.
 */
#pragma once

#include "battle/presentation/scenery/conditions/VFXController.h"
#include "battle/simulation/lanes/LaneLooks.h"

namespace gorath {

class LaneController;

/// Shows a lane's conditions.
class LaneVFXController : public VFXController, public LaneLooks {
public:
    using VFXController::Init;
    // Without the using declaration above, this override would hide the base's other Init
    // overloads.
    void Init(LaneController& lane) override;
    void CreateVFXConditions() override;
    void ManualUpdate() override;

private:
    void Show(ISustainVFXController& effect, PlayerController* sender) override;

    Ref<LaneController> laneController;
};

}  // namespace gorath
