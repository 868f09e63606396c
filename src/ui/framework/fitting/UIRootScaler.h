#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Chooses how many units high the menus are on this screen. It sits beside the widget root.
class UIRootScaler : public Component {
private:
    void Awake() override;
    /// A fixed height of 640 units, or the height that makes a tall screen 960 units wide.
    void OldUpdateRootScaling();
};

}  // namespace gorath
