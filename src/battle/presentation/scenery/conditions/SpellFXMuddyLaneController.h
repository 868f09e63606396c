#pragma once

#include <vector>

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"

namespace gorath {

/// The mud that floods a lane from its caster's end.
class SpellFXMuddyLaneController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXMuddyLaneController>& fields);

    /// It is shown on lanes only.
    void Activate(UnitController& /*unit*/) override {}
    void Activate(LaneController& lane, PlayerController* sender) override;
    void Deactivate() override;
    void ResetPoolable() override;

private:
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// By lane id, each on its lane's place in the world with its z along the lane.
    std::vector<Ref<Animator>> animators;
    Renderers disableOnLowEnd;
    bool isApplicationQuitting = false;
};

}  // namespace gorath
