#pragma once

#include <string>
#include <vector>

#include "base/math/Vector3.h"
#include "battle/presentation/units/animation/UnitAnimationController.h"
#include "engine/tween/Ease.h"

namespace gorath {

class BoneLocatorScript;

/// A unit that grows a head with each of its first two kills.
class HydraAnimationController : public UnitAnimationController {
public:
    void Init(UnitController& unit) override;
    static void Describe(Fields<HydraAnimationController>& fields);

    /// Grows a head, whatever the name, and plays no clip.
    double TriggerSpecificAnimation(const std::string& clipName) override;
    void OnTargetUnitKilled() override;

private:
    void ScaleNeckBoneUp();

    Vector3 minScale{0.0001f, 0.0001f, 0.0001f};
    Ease easeScale = Ease::ExpoOut;
    std::vector<Ref<BoneLocatorScript>> neckBones;
    int headCount = 1;
};

}  // namespace gorath
