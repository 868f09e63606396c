#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace gorath {

/// The entry at `index`, or at the nearer end when that lies outside; null for an empty list.
template <class T>
const T* NearestEntry(const std::vector<T>& list, std::int64_t index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(
        std::clamp<std::int64_t>(index, 0, std::ssize(list) - 1))];
}

}  // namespace gorath
