#pragma once

#include "ui/framework/labels/WidgetWarp.h"

namespace gorath {

/// Narrows or widens each half of a widget, as if it were seen at an angle.
class UIWidgetPerspective : public WidgetWarp {
public:
    static void Describe(Fields<UIWidgetPerspective>& fields);

    /// Scale the width of the upper and the lower half.
    float Top = 1;
    float Bottom = 1;
    /// Scale the height of the left and the right half.
    float Left = 1;
    float Right = 1;

private:
    void Warp(VertexList& vertices, const Widget& widget) const override;
};

}  // namespace gorath
