#pragma once

#include "base/Action.h"

namespace gorath {

/// What the results and the daily challenge ask of rewarded videos.
///
/// The game has no video service yet, so its stand-in has no video ready, and every offer takes
/// its path without one. A test may lend it a video.
class RewardedVideo {
public:
    struct StandIn {
        bool available = false;
        /// Plays a video and tells whether it was watched to its reward.
        Action<Action<bool>> play;
    };

    /// This world's stand-in.
    static StandIn& standIn();

    static bool IsVideoAvailable();
    /// Plays a video that doubles a reward. False when none can play; then `watched` never runs.
    static bool PlayDoubleUp(Action<bool> watched);
};

}  // namespace gorath
