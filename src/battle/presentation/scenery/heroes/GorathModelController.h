#pragma once

#include <vector>

#include "base/math/Vector3.h"
#include "battle/presentation/scenery/figures/BaseModelController.h"

namespace gorath {

struct PlayerGameSettings;

/// Places a hero's model, which is made for the right-hand side, on its player's side.
class GorathModelController : public BaseModelController {
public:
    static void Describe(Fields<GorathModelController>& fields);

    struct GorathPlacementInfo {
        static void Describe(Fields<GorathPlacementInfo>& fields);

        Vector3 inGameLeftSidePos;
        Vector3 inGameLeftSideRot;
        Vector3 inGameScale = Vector3::one;
    };

    void Init(const PlayerGameSettings& settings) override;
    void SetModelOrientation() override;

private:
    /// A window can change its shape during a match (full screen and back), so the 4:3 size is
    /// checked again whenever the screen's shape may have changed.
    void LateUpdate() override;
    void FitToScreenShape();

    std::vector<Ref<GameObject>> models;
    GorathPlacementInfo placementInfo;
    Ref<GameObject> manaPotionFX;
    bool moveManaPotionFX = true;
    /// Kept for the template; a 4:3 screen always takes the fixed factor of the placement.
    float iPadScaleFactor = 1;
    bool placed = false;
    bool fittedForTablet = false;
    Vector3 scaleOffTablet = Vector3::one;
};

}  // namespace gorath
