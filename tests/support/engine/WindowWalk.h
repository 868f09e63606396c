#pragma once

#include <functional>
#include <string>

#include "engine/scene/Task.h"

namespace gorath {

class GameObject;
class World;

/// The xdotool words that move the pointer onto the middle of what the object shows, in a window
/// that stands at the desktop's top left.
std::string PointerOnto(GameObject& object);

/// Waits for an active object of that name or path, and then for it to come to rest.
Task AwaitObject(std::string name);

/// Waits until the condition holds.
Task AwaitThat(std::function<bool()> condition);

/// Has the world quit after that long on the wall clock, however slowly the frames come, so that a
/// missed click fails a walk instead of hanging it.
Task QuitAfterRealSeconds(World& world, double seconds);

}  // namespace gorath
