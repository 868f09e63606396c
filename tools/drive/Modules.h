#pragma once

#include <string_view>

namespace gorath {
class Component;
class GameObject;
}  // namespace gorath

namespace gorath::drive {

/// The active component of that class or one derived from it, if one is on screen.
Component* FindModule(std::string_view className);

/// The object that a field of a component names, whether it holds the object or its button, or
/// else the child at that path under the component.
GameObject* ControlOf(Component& module, std::string_view field);

/// Active, and neither its touch area switched off nor its button disabled.
bool CanTap(GameObject& object);

/// This process's resident memory.
double ResidentMiB();

}  // namespace gorath::drive
