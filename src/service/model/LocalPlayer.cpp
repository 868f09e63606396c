/*
 * Merges one player into another in place, so unlike a usual `+` it changes its left operand.
 */
#include "service/model/LocalPlayer.h"

namespace gorath {

LocalPlayer& operator+(LocalPlayer& player1, const LocalPlayer& player2) {
    player1.Rewards += player2.Rewards;
    player1.TipsSeen.insert(player2.TipsSeen.begin(), player2.TipsSeen.end());
    player1.LostStreak = player2.LostStreak;
    return player1;
}

}  // namespace gorath
