/*
 * Tags a collider event with its collider and its direction.
 */
#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

GORATH_NAMED_ENUM(DestructibleColliderType, None, Body, Range);

enum class DestructibleColliderEventType { None, Enter, Exit };

}  // namespace gorath
