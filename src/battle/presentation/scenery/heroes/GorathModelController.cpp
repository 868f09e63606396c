/*
 * Gives the listed model parts one shared placement, mirrored according to the player's side, and
 * sizes the whole hero for the screen. Placement runs once from `Init`; after that, each late
 * update compares the screen's shape with the last fit and changes only the overall scale.
 */
#include "battle/presentation/scenery/heroes/GorathModelController.h"

#include <cmath>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

/// A 4:3 screen has room above the lanes for larger heroes.
constexpr float tabletAspect = 4.0f / 3;
constexpr float tabletScale = 1.41f;

}  // namespace

GORATH_REGISTER(GorathModelController);

void GorathModelController::Describe(Fields<GorathModelController>& fields) {
    fields.Base<BaseModelController>();
    fields.Add("models", &GorathModelController::models);
    fields.Add("placementInfo", &GorathModelController::placementInfo);
    fields.Add("manaPotionFX", &GorathModelController::manaPotionFX);
    fields.Add("moveManaPotionFX", &GorathModelController::moveManaPotionFX);
    fields.Add("iPadScaleFactor", &GorathModelController::iPadScaleFactor);
}

void GorathModelController::GorathPlacementInfo::Describe(Fields<GorathPlacementInfo>& fields) {
    fields.Add("inGameLeftSidePos", &GorathPlacementInfo::inGameLeftSidePos);
    fields.Add("inGameLeftSideRot", &GorathPlacementInfo::inGameLeftSideRot);
    fields.Add("inGameScale", &GorathPlacementInfo::inGameScale);
}

void GorathModelController::Init(const PlayerGameSettings& settings) {
    mySettings = settings;
    SetModelOrientation();
}

// The local hero keeps its position and has its x scale flipped; the remote one keeps its scale
// and moves to the opposite x. With position x -3 and scale x 1, local gives -3 and -1, remote
// gives 3 and 1.
void GorathModelController::SetModelOrientation() {
    const bool isLocal = mySettings.isLocalPlayer();
    // Works on a copy where the rule stores the remote side's negated x back into `placementInfo`:
    // stored, a second placement of the same model would put the remote hero back on the left.
    auto [position, angles, scale] = placementInfo;
    (isLocal ? scale : position).x *= -1;
    for (const GameObject* part : models) {
        part->transform()->SetLocalPosition(position);
        part->transform()->SetLocalEulerAngles(angles);
        part->transform()->SetLocalScale(scale);
    }
    FitToScreenShape();
    if (!isLocal && moveManaPotionFX && manaPotionFX) {
        const Vector3 at = manaPotionFX->transform()->localPosition();
        // The absolute value makes this repeatable: -0.5 becomes 0.5 and stays there on a second
        // placement, where a plain negation would swing it back.
        manaPotionFX->transform()->SetLocalPosition({std::abs(at.x), at.y, at.z});
    }
}

void GorathModelController::FitToScreenShape() {
    // The model's own scale is taken once, before the first overwrite; taken later, it could be
    // the tablet factor, and leaving 4:3 would not restore the size.
    if (!placed) {
        scaleOffTablet = transform()->localScale();
        placed = true;
    }
    fittedForTablet = Math::Approximately(Screen::aspect(), tabletAspect);
    transform()->SetLocalScale(fittedForTablet ? Vector3::one * tabletScale : scaleOffTablet);
}

void GorathModelController::LateUpdate() {
    if (placed && Math::Approximately(Screen::aspect(), tabletAspect) != fittedForTablet)
        FitToScreenShape();
}

}  // namespace gorath
