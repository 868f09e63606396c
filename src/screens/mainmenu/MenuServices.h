/*
 * Gives the main menu's sources short names for the profile, the game data, the menu sounds and
 * the popups, each looked up afresh at every call and returned by reference, so that no copy is
 * kept here.
 */
#pragma once

#include "app/GameManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

/// What the main menu's parts reach for all the time.
namespace gorath::menu {

using ExtensionMethods::Delay;
using ExtensionMethods::DelayUntilCondition;

inline LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}
inline const GameData& Design() {
    return *Profile().GameData();
}
inline const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}
inline OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

}  // namespace gorath::menu
