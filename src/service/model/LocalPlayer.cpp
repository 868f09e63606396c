#include "service/model/LocalPlayer.h"

namespace gorath {

LocalPlayer& LocalPlayer::operator+=(const LocalPlayer& other) {
    Rewards += other.Rewards;
    TipsSeen.insert(other.TipsSeen.begin(), other.TipsSeen.end());
    LostStreak = other.LostStreak;
    return *this;
}

}  // namespace gorath
