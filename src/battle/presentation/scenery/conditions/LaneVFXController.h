#pragma once

#include "battle/presentation/scenery/conditions/VFXController.h"

namespace gorath {

class LaneController;

/// Shows a lane's conditions.
class LaneVFXController : public VFXController {
public:
    using VFXController::Init;
    void Init(LaneController& lane) override;
    void CreateVFXConditions() override;
    void ManualUpdate();

private:
    void Show(ISustainVFXController& effect, PlayerController* sender) override;

    Ref<LaneController> laneController;
};

}  // namespace gorath
