#pragma once

#include "base/reflect/Enum.h"
#include "ui/framework/labels/WidgetWarp.h"

namespace gorath {

/// The part of the wave at which a text starts. The centred ones also pass through its origin.
enum class CurveStartPosition { Top, Top_Centered, Center, Bottom, Bottom_Centered };
GORATH_ENUM(CurveStartPosition, Top, Top_Centered, Center, Bottom, Bottom_Centered);

/// Lays a label's text along a sine wave.
class UILabelTextWarp : public WidgetWarp {
public:
    static void Describe(Fields<UILabelTextWarp>& fields);

    CurveStartPosition CurveStartAt = CurveStartPosition::Top;
    /// In radians, and radians to a unit.
    float FrequencyOffset = 0;
    float FrequencyMultiplier = 0;
    /// How far letters move up and down, and sideways.
    float Size = 0;
    float WarpAmount = 0;
    /// Leans the letters with the wave, instead of wrapping them round a cylinder.
    bool Is2D = false;

    /// Has the label bent again, after code has changed the fields.
    void RefreshLabel() { RefreshWidget(); }
    void RefreshLabelOnPostFillCallback() { RefreshWidgetOnPostFillCallback(); }
    /// The phase, in radians, at which the wave starts, by `CurveStartAt`. It is worked out at each
    /// fill instead of being kept, so that a field written directly can never leave it stale.
    float CalculateStartOffset() const;

private:
    void Warp(VertexList& vertices, const Widget& widget) const override;
};

}  // namespace gorath
