#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Chooses how many units high the menus are on this screen. It sits beside the widget root.
class UIRootScaler : public Component {
private:
    void Awake() override;
};

}  // namespace gorath
