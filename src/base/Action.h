#pragma once

#include <functional>

namespace gorath {

/// A callback without a result. It may be empty.
template <class... Args>
using Action = std::function<void(Args...)>;

}  // namespace gorath
