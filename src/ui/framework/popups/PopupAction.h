#pragma once

#include "base/Action.h"

namespace gorath {

/// What a popup's button does. It is handed the popup's close operation and decides whether and
/// when to call it, which is safe even after the popup has been destroyed.
using PopupAction = Action<Action<>>;

}  // namespace gorath
