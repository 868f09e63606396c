#pragma once

#include <memory>

#include "app/GameManager.h"
#include "foundation/sound/GorathAudioManager.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath::lobby {

inline LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}

inline const MainMenuAudio& MenuSounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

/// A batch of asset requests, whose deliveries set the flag that `start` gets. When none did, as
/// when an asset is missing (the batch has said so), `otherwise` runs, so that a screen that waits
/// for its model shows all the same.
inline void GetAssetsOr(const Action<VAssetManager&, const std::shared_ptr<bool>&>& start,
                        Action<> otherwise) {
    const auto arrived = std::make_shared<bool>(false);
    VAssetManager::GetAssets([&start, arrived](VAssetManager& assets) { start(assets, arrived); },
                             [arrived, otherwise = std::move(otherwise)] {
                                 if (!*arrived) SafeInvoke(otherwise);
                             });
}

}  // namespace gorath::lobby
