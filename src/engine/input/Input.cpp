/*
 * Holds events in a queue and lets them out frame by frame. Reading and queueing both go through
 * Current, which on its first call in a frame wipes the last frame's changes and applies events
 * until one of them ends the frame. So every system sees the same input throughout a frame,
 * whatever order they run in. Positions and held keys outlast the frame; the changes do not.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <cstdint>
#include <deque>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

using Keys = std::bitset<32>;

/// What lasts for one frame only.
struct Changes {
    Vector2 pointerDelta;
    bool pointerDown = false;
    bool pointerUp = false;
    float wheel = 0;
    Keys keysDown;
    Keys keysUp;
    std::string text;
};

class InputState : public System {
public:
    /// Brought up to this frame, whichever system is the first to ask.
    static InputState& Current() {
        InputState& state = World::Get<InputState>();
        if (state.frame != Time::frameCount()) state.BeginFrame();
        return state;
    }

    void OnPhase(FramePhase phase) override {
        // Takes the frame's share of the queue even when nobody asks for input.
        if (phase == FramePhase::Begin) Current();
    }

    std::deque<InputEvent> queue;
    Vector2 pointerPosition;
    bool pointerHeld = false;
    Keys keysHeld;
    Changes changes;

private:
    enum class Next { ThisFrame, NextFrame };

    void BeginFrame() {
        frame = Time::frameCount();
        changes = {};
        // A queued move, press and release take two frames: the first gets the move and the press,
        // the second the release.
        for (Next next = Next::ThisFrame; next == Next::ThisFrame && !queue.empty();) {
            next = std::visit([this](const auto& event) { return Apply(event); }, queue.front());
            queue.pop_front();
        }
    }

    Next Apply(const input::PointerMoved& event) {
        // Moves add up: from 10 to 14 and on to 20 makes 4 + 6 = 10.
        changes.pointerDelta += event.position - std::exchange(pointerPosition, event.position);
        return Next::ThisFrame;
    }

    Next Apply(const input::PointerButton& event) {
        Apply(input::PointerMoved{event.position});
        // A repeated press or release changes nothing but the position, and does not end the
        // frame.
        if (event.isDown == pointerHeld) return Next::ThisFrame;
        pointerHeld = event.isDown;
        (event.isDown ? changes.pointerDown : changes.pointerUp) = true;
        // A finger comes from nowhere: the way to where it lands is no movement.
        if (event.isDown) changes.pointerDelta = {};
        return Next::NextFrame;
    }

    Next Apply(const input::WheelTurned& event) {
        changes.wheel += event.notches;
        return Next::ThisFrame;
    }

    Next Apply(const input::KeyChanged& event) {
        // A repeat sets the bit again and is reported as a new press.
        keysHeld[std::size_t(event.key)] = event.isDown;
        (event.isDown ? changes.keysDown : changes.keysUp).set(std::size_t(event.key));
        // Only a press ends the frame. A release followed by a press of the same key lands in one
        // frame, with both changes set and the key held.
        return event.isDown ? Next::NextFrame : Next::ThisFrame;
    }

    Next Apply(const input::TextTyped& event) {
        changes.text += event.text;
        return Next::ThisFrame;
    }

    // Starts at the present frame, so events queued right after creation wait for the next one.
    std::int64_t frame = Time::frameCount();
};

}  // namespace

Vector2 Input::pointerPosition() {
    return InputState::Current().pointerPosition;
}

Vector2 Input::pointerDelta() {
    return InputState::Current().changes.pointerDelta;
}

bool Input::pointerDown() {
    return InputState::Current().changes.pointerDown;
}

bool Input::pointerHeld() {
    return InputState::Current().pointerHeld;
}

bool Input::pointerUp() {
    return InputState::Current().changes.pointerUp;
}

std::vector<Touch> Input::touches() {
    if (!pointerHeld() && !pointerUp()) return {};
    TouchPhase phase = pointerDelta() == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
    // Began and Ended cannot compete, since either change ends the frame's intake. Both take
    // precedence over movement.
    if (pointerDown()) phase = TouchPhase::Began;
    if (pointerUp()) phase = TouchPhase::Ended;
    return {{pointerPosition(), pointerDelta(), phase}};
}

float Input::wheel() {
    return InputState::Current().changes.wheel;
}

bool Input::GetKeyDown(Key key) {
    return InputState::Current().changes.keysDown[std::size_t(key)];
}

bool Input::GetKey(Key key) {
    return InputState::Current().keysHeld[std::size_t(key)];
}

bool Input::GetKeyUp(Key key) {
    return InputState::Current().changes.keysUp[std::size_t(key)];
}

const std::string& Input::typedText() {
    return InputState::Current().changes.text;
}

void Input::Queue(InputEvent event) {
    // Current begins the frame first if need be, so the new event cannot slip into it.
    InputState::Current().queue.push_back(std::move(event));
}

}  // namespace gorath
