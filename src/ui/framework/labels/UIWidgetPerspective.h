#pragma once

#include "ui/framework/labels/WidgetWarp.h"

namespace gorath {

/// Narrows or widens each half of a widget, as if it were seen at an angle.
class UIWidgetPerspective : public WidgetWarp {
public:
    static void Describe(Fields<UIWidgetPerspective>& fields);

    // Each factor bends the widget again as soon as it is written.
    /// Scale the width of the upper and the lower half.
    float Top() const { return _top; }
    void Top(float value) { Write(_top, value); }
    float Bottom() const { return _bottom; }
    void Bottom(float value) { Write(_bottom, value); }
    /// Scale the height of the left and the right half.
    float Left() const { return _left; }
    void Left(float value) { Write(_left, value); }
    float Right() const { return _right; }
    void Right(float value) { Write(_right, value); }

private:
    void Write(float& field, float value) {
        field = value;
        RefreshWidget();
    }
    void Warp(VertexList& vertices, const Widget& widget) const override;

    float _top = 1;
    float _bottom = 1;
    float _left = 1;
    float _right = 1;
};

}  // namespace gorath
