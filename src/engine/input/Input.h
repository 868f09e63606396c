#pragma once

#include <string>
#include <vector>

#include "base/math/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace gorath {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase;
};

/// The pointer and the keys as they stand in this frame. The pointer is the mouse with its left
/// button, or the first finger.
///
/// A frame takes events only up to the first press or release, and leaves the rest to the next, so
/// even the quickest click is seen going down and coming up, each at its own place.
class Input {
public:
    /// In `Screen`'s units, from the bottom left.
    static Vector2 pointerPosition();
    static Vector2 pointerDelta();
    /// Went down in this frame; is down; came up in this frame.
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    /// The pointer as a finger, while it is down and in the frame in which it comes up.
    static std::vector<Touch> touches();
    /// Notches turned in this frame; positive is away from the user.
    static float wheel();

    /// A key that is held goes down again and again, except for Escape and Enter.
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    /// Typed or pasted in this frame, before any key that went down in it.
    static const std::string& typedText();

    /// For hosts and tests: takes effect from the next frame on.
    static void Queue(InputEvent event);
};

}  // namespace gorath
