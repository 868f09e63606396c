#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace gorath {

struct AudioClipData;
struct RewardItem;

/// The model of a reward.
// TODO: not built yet.
class MysteryBoxItem : public Component {
public:
    /// A reward with the sounds that go with it. A sound that is null plays nothing.
    struct Wrapper {
        std::shared_ptr<RewardItem> rewardItem;
        const AudioClipData* idleSounds = nullptr;
        const AudioClipData* moveToSounds = nullptr;
        const AudioClipData* openSounds = nullptr;
    };

    void Show(Wrapper wrapper, Action<> callback = {});

    Wrapper item;
};

}  // namespace gorath
