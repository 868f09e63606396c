#include "ui/framework/widgets/HighlightIndicator.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

void HighlightIndicator::Describe(Fields<HighlightIndicator>& fields) {
    fields.Base<Component>();
    fields.Add("objectToRotate", &HighlightIndicator::objectToRotate);
    fields.Add("objectToInverseRotate", &HighlightIndicator::objectToInverseRotate);
}
GORATH_REGISTER(HighlightIndicator);

void HighlightIndicator::Set(const IndicatorData& indicator) {
    data = indicator;
    transform()->SetLocalEulerAngles({0, 0, data.localAngle});
    objectToInverseRotate->SetLocalEulerAngles({0, 0, -data.localAngle});
    objectToRotate->SetLocalPosition({-data.localDistance, 0, 0});
}

void HighlightIndicator::Update() {
    if (data.indicatedTransform) transform()->SetPosition(data.indicatedTransform->position());
}

}  // namespace gorath
