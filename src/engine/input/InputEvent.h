#pragma once

#include <string>
#include <variant>

#include "base/math/Vector2.h"
#include "engine/input/Key.h"

namespace gorath {

/// What a host can report. Positions are in `Screen`'s units, from the bottom left.
namespace input {

struct PointerMoved {
    Vector2 position;
};

struct PointerButton {
    Vector2 position;
    bool isDown;
};

struct WheelTurned {
    float notches;
};

struct KeyChanged {
    Key key;
    bool isDown;
};

struct TextTyped {
    std::string text;
};

}  // namespace input

using InputEvent = std::variant<input::PointerMoved, input::PointerButton, input::WheelTurned,
                                input::KeyChanged, input::TextTyped>;

}  // namespace gorath
