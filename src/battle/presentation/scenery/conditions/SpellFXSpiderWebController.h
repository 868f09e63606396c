#pragma once

#include "battle/presentation/scenery/conditions/ISustainVFXController.h"
#include "engine/animation/Animator.h"

namespace gorath {

/// The web in which a unit is caught. It stays on the spot where that happened.
class SpellFXSpiderWebController : public ISustainVFXController {
public:
    static void Describe(Fields<SpellFXSpiderWebController>& fields);

    void Activate(UnitController& unit) override;
    void Deactivate() override;

private:
    const AnimatorId hashIn = Animator::StringToHash("in");
    const AnimatorId hashOut = Animator::StringToHash("out");
    float outDuration = 0.267f;
};

}  // namespace gorath
