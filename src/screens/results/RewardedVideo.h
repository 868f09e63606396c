#pragma once

#include "base/Action.h"

namespace gorath {

/// What the results and the daily challenge ask of rewarded videos. No video service is built into
/// the game yet, so no video is ever ready: every offer takes its path without one.
namespace RewardedVideo {

inline bool IsVideoAvailable() {
    return false;
}

/// Plays a video that doubles a reward. False when none can play; then `watched` never runs.
inline bool PlayDoubleUp(const Action<bool>& /*watched*/) {
    return false;
}

}  // namespace RewardedVideo

}  // namespace gorath
