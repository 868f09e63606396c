#pragma once

#include <string_view>

/// The lines by which an `online-peer` tells the command `online` how far it has come.
namespace gorath::drive::signals {

inline constexpr std::string_view seated = "peer: in a room";
inline constexpr std::string_view playing = "peer: playing";
/// Follows `playing` on the master client.
inline constexpr std::string_view master = "peer: the master";

}  // namespace gorath::drive::signals
