#pragma once

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/widgets/WidgetTween.h"

namespace gorath {

/// A tween of one value of its own object. `Self` says how that value is read and written.
template <class Self, class Value>
class ValueTween : public WidgetTween {
public:
    static void Describe(Fields<Self>& fields) {
        fields.template Base<WidgetTween>();
        fields.Add("from", &ValueTween::from);
        fields.Add("to", &ValueTween::to);
    }

    /// Plays the object's tween of this kind, added if need be, from the present value to `target`.
    /// Its settings and finish handlers start afresh.
    static Ref<Self> Begin(GameObject& object, float seconds, Value target,
                           Ease ease = Ease::Linear) {
        const Ref<Self> tween = EnsureComponent<Self>(object);
        tween->from = tween->value();
        tween->to = target;
        tween->duration = seconds;
        tween->delay = 0;
        tween->style = TweenStyle::Once;
        tween->ease = ease;
        tween->curve = {};
        tween->onFinished.Clear();
        tween->ResetToBeginning();
        tween->PlayForward();
        return tween;
    }

    Value from{};
    Value to{};

private:
    void Apply(float eased) override {
        static_cast<Self*>(this)->SetValue(from * (1 - eased) + to * eased);
    }
};

class PositionTween : public ValueTween<PositionTween, Vector3> {
public:
    Vector3 value() const;
    void SetValue(Vector3 localPosition);
};

class RotationTween : public ValueTween<RotationTween, Vector3> {
public:
    Vector3 value() const;
    void SetValue(Vector3 localEulerAngles);
};

class ScaleTween : public ValueTween<ScaleTween, Vector3> {
public:
    ScaleTween() { from = to = Vector3::one; }
    Vector3 value() const;
    void SetValue(Vector3 localScale);
};

/// Of the object's widget or panel.
class AlphaTween : public ValueTween<AlphaTween, float> {
public:
    AlphaTween() { from = to = 1; }
    float value() const;
    void SetValue(float alpha);
};

class ColorTween : public ValueTween<ColorTween, Color> {
public:
    ColorTween() { from = to = Color::white; }
    Color value() const;
    void SetValue(Color color);
};

class WidthTween : public ValueTween<WidthTween, float> {
public:
    float value() const;
    void SetValue(float width);
};

class HeightTween : public ValueTween<HeightTween, float> {
public:
    float value() const;
    void SetValue(float height);
};

/// Takes its object from the position, rotation and local scale of one object to those of another.
class TransformTween : public WidgetTween {
public:
    static void Describe(Fields<TransformTween>& fields);

    Ref<Transform> from;
    Ref<Transform> to;

private:
    void Apply(float eased) override;
};

}  // namespace gorath
