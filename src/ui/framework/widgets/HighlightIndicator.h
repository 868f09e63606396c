#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// An arrow that points at an object of the interface, and follows it.
class HighlightIndicator : public Component {
public:
    struct IndicatorData {
        Ref<Transform> indicatedTransform;
        float localDistance = 0;
        /// In degrees, anticlockwise. At 0 the arrow lies to the left.
        float localAngle = 0;
    };

    static void Describe(Fields<HighlightIndicator>& fields);

    void Set(const IndicatorData& indicator);

private:
    void Awake() override { _transform = transform(); }
    void Update() override;

    Ref<Transform> _objectToRotate;
    /// Stays upright.
    Ref<Transform> _objectToInverseRotate;
    IndicatorData _data;
    Ref<Transform> _transform;
};

}  // namespace gorath
