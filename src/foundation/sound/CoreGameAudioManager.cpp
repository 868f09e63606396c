/*
 * Passes a sound on unless its address is already listed for this frame; two definitions with
 * equal contents still both play.
 */
#include "foundation/sound/CoreGameAudioManager.h"

#include <algorithm>

namespace gorath {

GORATH_REGISTER(CoreGameAudioManager);

void CoreGameAudioManager::Play(const AudioClipData& audioClip) {
    const Ref<CoreGameAudioManager> manager = instance();
    if (!manager || std::ranges::count(manager->audiosPlayed, &audioClip) > 0) return;
    manager->audiosPlayed.push_back(&audioClip);
    audioClip.Play(0);
}

}  // namespace gorath
