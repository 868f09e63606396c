#include "platform/achievements/GooglePlayAchievements.h"

#include <initializer_list>
#include <string>

#include "platform/sdk/GamesPlatformSdk.h"
#include "platform/sdk/Platform.h"

namespace gorath::GooglePlayAchievements {
namespace {

bool IsAvailable() {
    return Platform::current() == RuntimePlatform::Android &&
           GamesPlatformSdk::instance().isSignedIn();
}

/// An achievement's id is its series followed by its milestone. The milestones go from the lowest
/// up, and the first that the figure falls short of ends the walk.
void UnlockReached(const std::string& series, std::initializer_list<int> milestones, int value) {
    for (const int milestone : milestones) {
        if (value < milestone) break;
        UnlockAchievement(series + std::to_string(milestone));
    }
}

}  // namespace

void UnlockAchievement(std::string_view achievementID) {
    if (IsAvailable()) GamesPlatformSdk::instance().ReportProgress(achievementID, 100);
}

void IncrementAchievement(std::string_view achievementID, int steps) {
    if (IsAvailable()) GamesPlatformSdk::instance().IncrementAchievement(achievementID, steps);
}

void UpdatePlayXMatches(int matchNumber) {
    UnlockReached("matches_", {100, 500, 1000}, matchNumber);
}

void UpdateReachLevelX(int level) {
    UnlockReached("level_", {9, 19, 29}, level);
}

void UpdateNumberOfSkinsBought(int amount) {
    UnlockReached("skins_", {2, 5, 9}, amount);
}

void UpdateTournamentPlacement(int tournamentPlacement) {
    if (tournamentPlacement < 0 || tournamentPlacement > 2) return;
    UnlockAchievement("tournament_place_" + std::to_string(tournamentPlacement + 1));
}

}  // namespace gorath::GooglePlayAchievements
