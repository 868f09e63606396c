#pragma once

#include <algorithm>
#include <iterator>

#include "engine/scene/Random.h"

/// The battle's shuffles. They move every element: none ends where it began.
namespace gorath::QVTools {

template <class List>
void ShuffleList(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + Random::Range(0, i));
    }
}

template <class Array>
void ShuffleArray(Array& array) {
    ShuffleList(array);
}

}  // namespace gorath::QVTools
