#pragma once

#include "base/reflect/Enum.h"
#include "ui/framework/labels/WidgetWarp.h"

namespace gorath {

/// The part of the wave at which a text starts. The centred ones also pass through its origin.
GORATH_NAMED_ENUM(CurveStartPosition, Top, Top_Centered, Center, Bottom, Bottom_Centered);

/// Lays a label's text along a sine wave.
class UILabelTextWarp : public WidgetWarp {
public:
    static void Describe(Fields<UILabelTextWarp>& fields);

    // Each setting bends the label again as soon as it is written.
    CurveStartPosition CurveStartAt() const { return _curveStartAt; }
    void CurveStartAt(CurveStartPosition value) { Write(_curveStartAt, value); }
    /// In radians, and radians to a unit.
    float FrequencyOffset() const { return _frequencyOffset; }
    void FrequencyOffset(float value) { Write(_frequencyOffset, value); }
    float FrequencyMultiplier() const { return _frequencyMultiplier; }
    void FrequencyMultiplier(float value) { Write(_frequencyMultiplier, value); }
    /// How far letters move up and down, and sideways.
    float Size() const { return _size; }
    void Size(float value) { Write(_size, value); }
    float WarpAmount() const { return _warpAmount; }
    void WarpAmount(float value) { Write(_warpAmount, value); }
    /// Leans the letters with the wave, instead of wrapping them round a cylinder. Only a change
    /// bends the label again.
    bool Is2D() const { return _is2d; }
    void Is2D(bool value) {
        if (_is2d != value) Write(_is2d, value);
    }

    /// Has the label bent again, after code has changed the fields.
    void RefreshLabel() { RefreshWidget(); }
    void RefreshLabelOnPostFillCallback() { RefreshWidgetOnPostFillCallback(); }
    /// The phase, in radians, at which the wave starts, by `CurveStartAt`. It is worked out at each
    /// fill instead of being kept, so that a field written directly can never leave it stale.
    float CalculateStartOffset() const;

private:
    template <class T>
    void Write(T& field, T value) {
        field = value;
        RefreshLabel();
    }
    void Warp(VertexList& vertices, const Widget& widget) const override;

    CurveStartPosition _curveStartAt = CurveStartPosition::Top;
    float _frequencyOffset = 0;
    float _frequencyMultiplier = 0;
    float _size = 0;
    float _warpAmount = 0;
    bool _is2d = false;
};

}  // namespace gorath
