/*
 * Turns the indicator and sets the arrow's distance once per `Set`, then moves the whole onto the
 * indicated object in each update, or leaves it in place when there is none.
 */
#include "ui/framework/widgets/HighlightIndicator.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

void HighlightIndicator::Describe(Fields<HighlightIndicator>& fields) {
    fields.Base<Component>();
    fields.Add("_objectToRotate", &HighlightIndicator::_objectToRotate);
    fields.Add("_objectToInverseRotate", &HighlightIndicator::_objectToInverseRotate);
}
GORATH_REGISTER(HighlightIndicator);

void HighlightIndicator::Set(const IndicatorData& indicator) {
    _data = indicator;
    _transform->SetLocalEulerAngles({0, 0, _data.localAngle});
    // Turned back by the same angle, 30 against -30, which keeps it upright.
    _objectToInverseRotate->SetLocalEulerAngles({0, 0, -_data.localAngle});
    _objectToRotate->SetLocalPosition({-_data.localDistance, 0, 0});
}

void HighlightIndicator::Update() {
    if (_data.indicatedTransform) _transform->SetPosition(_data.indicatedTransform->position());
}

}  // namespace gorath
