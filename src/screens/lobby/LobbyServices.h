#pragma once

#include "app/GameManager.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath::lobby {

inline LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}

inline const MainMenuAudio& MenuSounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

}  // namespace gorath::lobby
