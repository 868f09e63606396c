#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace gorath {

using Byte = std::uint8_t;
using ByteArray = std::vector<Byte>;
using IntArray = std::vector<std::int32_t>;

/// One element of a MixedArray. Arrays do not nest, so a decoder never recurses.
using RoomScalar = std::variant<Byte, std::int32_t, float, double, bool, std::string>;
using MixedArray = std::vector<RoomScalar>;

/// A value that can travel between the peers of a room. The alternative's index is its wire tag.
using RoomValue = std::variant<Byte, std::int32_t, float, double, bool, std::string, ByteArray,
                               IntArray, MixedArray>;

/// The arguments of one remote call, in order.
using CallArguments = std::vector<RoomValue>;

}  // namespace gorath
