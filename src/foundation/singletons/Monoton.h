#pragma once

#include "foundation/singletons/Singleton.h"

namespace gorath {

/// Base of a scene-level manager `T`, which is reached from anywhere as `T::instance()`.
template <class T>
class Monoton : public Singleton<T, Component> {};

}  // namespace gorath
