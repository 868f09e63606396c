#pragma once

#include "app/GameManager.h"
#include "foundation/sound/GorathAudioManager.h"
#include "service/LocalPlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

/// What the deck's parts reach for all the time.
namespace gorath::deck {

inline LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}
/// What the tutorial has opened of the deck so far, and which glows have been tapped.
inline TutorialManager& Tutorial() {
    return GameManager::TutorialManager();
}
inline const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}
inline OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

}  // namespace gorath::deck
