#pragma once

#include "base/Action.h"

namespace gorath {

/// Where the tutorial's screens lead once the screen is covered. Each takes the operation that
/// uncovers it, and calls it once the next screen has shown.
namespace TutorialExits {

/// The tip of a rival's token, recorded without waiting for the service.
void AddTokenTip(const char* prefix, int gorathID);
/// The ancient unit's screen when the match brings one, else the match itself.
void IntoNextMatch(Action<> uncover);
/// The celebration of the tournament that the finished tutorial unlocks.
void ToTournamentCelebration(Action<> uncover);
/// Asks whether to skip the rest of the tutorial, and does so on the service when confirmed.
void ConfirmSkip();

}  // namespace TutorialExits
}  // namespace gorath
