#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// The keys that mean something by themselves; letters arrive as typed text.
/// `Escape` is the back key.
GORATH_NAMED_ENUM(Key, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home,
                  End);

}  // namespace gorath
