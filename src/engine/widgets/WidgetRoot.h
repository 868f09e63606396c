#pragma once

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

/// The top of a tree of widgets. It scales itself so that `manualHeight` units fill an orthographic
/// camera of size 1, and brings the first panel if its object has none.
class WidgetRoot : public Component {
public:
    static void Describe(Fields<WidgetRoot>& fields);

    int manualHeight() const { return height; }
    void SetManualHeight(int units);

    /// The screen in interface units.
    Vector2 screenSize() const;
    /// Interface units to a screen pixel.
    float pixelSizeAdjustment() const;

    /// The width that the layouts were drawn for; the screen's shape decides the real one.
    int manualWidth = 1136;

private:
    void Awake() override;

    int height = 640;
};

}  // namespace gorath
