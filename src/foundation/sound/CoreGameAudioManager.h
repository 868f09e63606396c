#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"
#include "foundation/sound/AudioClipData.h"

namespace gorath {

/// Plays a battle sound at most once a frame, so that a crowd doing one thing is not deafening.
class CoreGameAudioManager : public Monoton<CoreGameAudioManager> {
public:
    static void Play(const AudioClipData& audioClip);

private:
    void OnEndOfFrame() override { audiosPlayed.clear(); }

    std::vector<const AudioClipData*> audiosPlayed;
};

}  // namespace gorath
