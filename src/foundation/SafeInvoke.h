#pragma once

#include <utility>

#include "base/Action.h"

namespace gorath {

/// Calls an optional callback if it is set. It runs on a copy, so it may clear or replace itself.
template <class... Parameters, class... Args>
void SafeInvoke(const Action<Parameters...>& callback, Args&&... arguments) {
    if (!callback) return;
    const Action<Parameters...> running = callback;
    running(std::forward<Args>(arguments)...);
}

}  // namespace gorath
