#pragma once

#include "engine/room/RoomComponent.h"
#include "foundation/singletons/Singleton.h"

namespace gorath {

/// Base of a manager `T` that is reached as `T::instance()` and also sends remote calls.
template <class T>
class NetworkSingleTon : public Singleton<T, RoomComponent> {};

}  // namespace gorath
