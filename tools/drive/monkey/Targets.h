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
    Ref<GameObject> object;
    Vector2 point;
    bool isField = false;
    /// A drag from its middle moves something: itself, or the list that it lies in.
    bool takesDrags = false;
};

/// Every control that would answer a finger just now, in the order of the scene: buttons, toggles,
/// cells, fields and what takes drags, left out when disabled, off screen or covered.
std::vector<Target> AnsweringTargets();

/// The scene, and the classes of the modules of the menus on screen. With `screensOnly` only the
/// screens, the popups, banners and celebrations by the names of their templates, the parts that
/// stand as screens of their own and the battle's question; not the other parts of a screen, the
/// blocker, the fade or the backdrops.
std::set<std::string> ShownModules(bool screensOnly);

/// The focused input field, if any.
bool IsTyping();

}  // namespace gorath::drive
