/*
 * Aims a beam by turning its whole object along the line from the start bone to the target, then
 * puts the end bone on the target.
 */
#include "battle/presentation/units/beams/VampireTrailController.h"

#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(VampireTrailController);

void VampireTrailController::Describe(Fields<VampireTrailController>& fields) {
    fields.Base<Component>();
    fields.Add("startBone", &VampireTrailController::startBone);
    fields.Add("endBone", &VampireTrailController::endBone);
}

void VampireTrailController::AlignWithTarget(const Transform& target) {
    // The turn comes first because it carries along whatever hangs below this object, and would
    // swing an end bone already placed there off the target.
    transform()->SetRotation(Quaternion::LookRotation(target.position() - startBone->position()));
    endBone->SetPosition(target.position());
}

}  // namespace gorath
