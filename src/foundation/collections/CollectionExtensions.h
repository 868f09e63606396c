#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/scene/Random.h"

namespace gorath::CollectionExtensions {

/// A copy in random order, every order being equally likely.
template <class T>
std::vector<T> Shuffle(std::vector<T> source) {
    const int count = static_cast<int>(source.size());
    for (int i = 0; i < count; ++i) {
        std::iter_swap(source.begin() + i, source.begin() + Random::Range(i, count));
    }
    return source;
}

/// Throws `std::out_of_range` for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// Inserts into a list that is kept in ascending order.
template <class T>
void AddSorted(std::vector<T>& list, T item) {
    const bool isLast = list.empty() || !(item < list.back());
    const auto position = isLast ? list.end() : std::lower_bound(list.begin(), list.end(), item);
    list.insert(position, std::move(item));
}

}  // namespace gorath::CollectionExtensions
