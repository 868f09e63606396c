/*
 * Turns an object's place on the screen into a pointer command, and offers coroutines that look at
 * their condition once per frame.
 */
#include "support/engine/WindowWalk.h"

#include <stdexcept>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenElement.h"

namespace gorath {

std::string PointerOnto(GameObject& object) {
    // On a screen 768 high, a point at y 700 becomes 68; fractions are cut off.
    const auto point = ScreenPointOf(object);
    if (!point) throw std::runtime_error("nothing of " + object.name() + " is on the screen");
    // The screen counts from its bottom, the desktop from its top.
    return "mousemove " + std::to_string(int(point->x)) + " " +
           std::to_string(Screen::height() - int(point->y));
}

Task AwaitObject(std::string name) {
    while (!GameObject::Find(name)) co_await NextFrame();
    co_await Seconds(0.5f);
}

// A condition that already holds ends the wait without a frame. Whatever it captures by reference
// must outlive the wait.
Task AwaitThat(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Task QuitAfterRealSeconds(World& world, double seconds) {
    const double deadline = Time::realtimeSinceStartup() + seconds;
    while (Time::realtimeSinceStartup() < deadline) co_await NextFrame();
    world.RequestQuit();
}

}  // namespace gorath
