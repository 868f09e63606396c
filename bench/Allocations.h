#pragma once

#include <cstdint>

namespace gorath {

/// How often this thread has called `operator new`.
std::uint64_t AllocationCount();

}  // namespace gorath
