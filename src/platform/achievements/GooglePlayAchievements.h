#pragma once

#include <string_view>

/// Unlocks achievements at fixed milestones. Does nothing unless signed in on Android.
namespace gorath::GooglePlayAchievements {

void UnlockAchievement(std::string_view achievementID);
void IncrementAchievement(std::string_view achievementID, int steps);

// Each of these three reports every milestone that its figure reaches.
void UpdatePlayXMatches(int matchNumber);
void UpdateReachLevelX(int level);
void UpdateNumberOfSkinsBought(int amount);

/// The placement counts from 0.
void UpdateTournamentPlacement(int tournamentPlacement);

}  // namespace gorath::GooglePlayAchievements
