/*
 * Registers the concrete tweens and gives each its way to read and write one value of its object.
 * For most of them the template base blends `from` and `to` and passes the result to `SetValue`,
 * while `value` supplies the start when a tween is begun from code. The last one overrides `Apply`
 * itself and moves between two other objects.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"

namespace gorath {

GORATH_REGISTER(PositionTween);
GORATH_REGISTER(RotationTween);
GORATH_REGISTER(ScaleTween);
GORATH_REGISTER(AlphaTween);
GORATH_REGISTER(ColorTween);
GORATH_REGISTER(WidthTween);
GORATH_REGISTER(HeightTween);
GORATH_REGISTER(TransformTween);

Vector3 PositionTween::value() const {
    return transform()->localPosition();
}

void PositionTween::SetValue(Vector3 localPosition) {
    transform()->SetLocalPosition(localPosition);
}

Vector3 RotationTween::value() const {
    return transform()->localEulerAngles();
}

void RotationTween::SetValue(Vector3 localEulerAngles) {
    transform()->SetLocalEulerAngles(localEulerAngles);
}

Vector3 ScaleTween::value() const {
    return transform()->localScale();
}

void ScaleTween::SetValue(Vector3 localScale) {
    transform()->SetLocalScale(localScale);
}

float AlphaTween::value() const {
    return GetComponent<WidgetRect>()->alpha();
}

void AlphaTween::SetValue(float alpha) {
    // `eased` may overshoot: from 0 to 1 at 1.1 gives 1.1, which is stored as 1.
    GetComponent<WidgetRect>()->SetAlpha(Math::Clamp01(alpha));
}

Color ColorTween::value() const {
    return GetComponent<Widget>()->color;
}

void ColorTween::SetValue(Color color) {
    GetComponent<Widget>()->color = color;
}

float WidthTween::value() const {
    return float(GetComponent<Widget>()->width());
}

void WidthTween::SetValue(float width) {
    // Widget sizes are whole, so from 100 to 105 at 0.25 the blend of 101.25 is set as 101.
    GetComponent<Widget>()->SetWidth(Math::RoundToInt(width));
}

float HeightTween::value() const {
    return float(GetComponent<Widget>()->height());
}

void HeightTween::SetValue(float height) {
    GetComponent<Widget>()->SetHeight(Math::RoundToInt(height));
}

void TransformTween::Describe(Fields<TransformTween>& fields) {
    fields.Base<WidgetTween>();
    fields.Add("from", &TransformTween::from);
    fields.Add("to", &TransformTween::to);
}

void TransformTween::Apply(float eased) {
    Transform& own = *transform();
    // Both ends are read at each step, so the motion follows them if they move. They must be set
    // before `Start`, which already samples.
    own.SetPosition(Vector3::LerpUnclamped(from->position(), to->position(), eased));
    own.SetRotation(Quaternion::Slerp(from->rotation(), to->rotation(), eased));
    own.SetLocalScale(Vector3::LerpUnclamped(from->localScale(), to->localScale(), eased));
}

}  // namespace gorath
