#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

enum class DestructibleColliderType { None, Body, Range };
GORATH_ENUM(DestructibleColliderType, None, Body, Range);

enum class DestructibleColliderEventType { None, Enter, Exit };

}  // namespace gorath
