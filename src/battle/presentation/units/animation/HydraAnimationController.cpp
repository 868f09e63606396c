/*
 * Shows growth by scaling neck bones: Init shrinks them all almost to nothing, and a kill or a
 * special animation raises one until three heads are counted.
 */
#include "battle/presentation/units/animation/HydraAnimationController.h"

#include <string>

#include "base/reflect/Fields.h"
#include "battle/presentation/units/model/BoneLocatorScript.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace gorath {
namespace {

constexpr int mostHeads = 3;

}  // namespace

GORATH_REGISTER(HydraAnimationController);

void HydraAnimationController::Describe(Fields<HydraAnimationController>& fields) {
    fields.Base<UnitAnimationController>();
    fields.Add("minScale", &HydraAnimationController::minScale);
    fields.Add("easeScale", &HydraAnimationController::easeScale);
}

void HydraAnimationController::Init(UnitController& unit) {
    UnitAnimationController::Init(unit);
    neckBones = model().GetComponentsInChildren<BoneLocatorScript>();
    for (const Ref<BoneLocatorScript>& neck : neckBones) {
        // A tween still running on the bone would overwrite the small scale set next.
        Tween::KillAll(neck->transform().get());
        neck->transform()->SetLocalScale(minScale);
    }
}

double HydraAnimationController::TriggerSpecificAnimation(const std::string&) {
    OnTargetUnitKilled();
    return 0;
}

void HydraAnimationController::OnTargetUnitKilled() {
    if (headCount < mostHeads) ScaleNeckBoneUp();
}

void HydraAnimationController::ScaleNeckBoneUp() {
    ++headCount;
    // The count is raised first: 1 becomes 2 and picks bone 1, then 2 becomes 3 and picks bone 0.
    // `at` throws if that bone is missing.
    const Ref<BoneLocatorScript> neck = neckBones.at(headCount == mostHeads ? 0 : 1);
    Tween::On(neck->transform(), 1).LocalScale(Vector3::one).Eased(easeScale);
}

}  // namespace gorath
