#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Chooses how many units high the menus are on this screen. It sits beside the widget root.
class UIRootScaler : public Component {
public:
    /// The other rule: the screen's own height, halved on a screen of 1080 pixels or more and
    /// doubled on one below 640. It leaves `scaleFactor` as the units to a pixel.
    void NewUpdateRootScaling();

    /// Shared by every scaler; 1 until the other rule has run.
    static float& scaleFactor();

private:
    void Awake() override;
    /// A fixed height of 640 units, or the height that makes a tall screen 960 units wide.
    void OldUpdateRootScaling();
};

}  // namespace gorath
