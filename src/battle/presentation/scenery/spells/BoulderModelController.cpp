/*
 * Sizes and places a boulder for its lane and clears the turn of its rolling part. The scale goes
 * on the component's own object and the turn on `boulderTransform`, so rolling does not disturb
 * the placing.
 */
#include "battle/presentation/scenery/spells/BoulderModelController.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/lanes/LaneController.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(BoulderModelController);

void BoulderModelController::Describe(Fields<BoulderModelController>& fields) {
    fields.Base<Component>();
    fields.Add("boulderTransform", &BoulderModelController::boulderTransform);
}

void BoulderModelController::Init(const SpellData*, const LaneController& lane) {
    const float scale = lane.GetLogicalScaleFactor();
    boulderTransform->SetLocalRotation(Quaternion::identity);
    transform()->SetLocalScale(Vector3::one * scale);
    // Lifts the centre by the scaled radius so that the boulder rests on the ground: at a scale of
    // 0.5 it sits 0.5 up.
    transform()->SetLocalPosition(Vector3::up * scale);
}

}  // namespace gorath
