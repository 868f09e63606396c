#pragma once

#include <string_view>

namespace gorath {

/// The names of the sorting layers, which `shaders/sorting_layers` lists from back to front.
class SortingLayer {
public:
    /// The layer's place in `DrawOrder`. "Default", and any name that is not listed, is 0.
    static int Find(std::string_view name);
};

}  // namespace gorath
