#include "screens/results/RewardedVideo.h"

#include <utility>

#include "engine/scene/World.h"

namespace gorath {

RewardedVideo::StandIn& RewardedVideo::standIn() {
    return World::Get<StandIn>();
}

bool RewardedVideo::IsVideoAvailable() {
    return standIn().available && standIn().play;
}

bool RewardedVideo::PlayDoubleUp(Action<bool> watched) {
    if (!IsVideoAvailable()) return false;
    standIn().play(std::move(watched));
    return true;
}

}  // namespace gorath
