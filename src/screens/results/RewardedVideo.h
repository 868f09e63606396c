#pragma once

#include "base/Action.h"

namespace gorath {

/// What the results and the daily challenge ask of the video-ads service: whether a rewarded video
/// of the double-up kind is ready, and playing one.
namespace RewardedVideo {

bool IsVideoAvailable();
/// Plays a video that doubles a reward, and tells `watched` whether it was watched to its reward.
/// False when none can play; then `watched` never runs.
bool PlayDoubleUp(Action<bool> watched);
/// Asks for videos again when none is ready.
void CacheWhenNoneIsReady();

}  // namespace RewardedVideo

}  // namespace gorath
