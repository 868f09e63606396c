#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace gorath::drive {

/// Something on screen that a press or a drag reaches: nothing else lies over its middle.
struct Target {
    enum class Kind { Press, Drag, Field };

    Ref<GameObject> object;
    Vector2 point;
    Kind kind = Kind::Press;
};

/// Every control that would answer a finger just now, in the order of the scene: buttons, toggles,
/// cells, fields and what takes drags, left out when disabled, off screen or covered.
std::vector<Target> AnsweringTargets();

/// The scene, and the classes of the modules of the menus on screen: all of them, or only the
/// screens, popups, banners and celebrations, leaving out the parts of a screen, the blocker, the
/// fade and the backdrops.
std::set<std::string> ShownModules(bool screensOnly);

/// The focused input field, if any.
bool IsTyping();

}  // namespace gorath::drive
