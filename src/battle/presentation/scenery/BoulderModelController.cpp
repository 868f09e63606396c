/*
 * Registers the boulder component and describes its one field, boulderTransform, on top of
 * Component's own, so the transform is reachable under that name.
 */
#include "battle/presentation/scenery/BoulderModelController.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(BoulderModelController);

void BoulderModelController::Describe(Fields<BoulderModelController>& fields) {
    fields.Base<Component>();
    fields.Add("boulderTransform", &BoulderModelController::boulderTransform);
}

}  // namespace gorath
