#pragma once

#include <memory>

#include "base/Action.h"
#include "base/Ref.h"

namespace gorath {

class MysteryBoxItem;
struct AudioClipData;
struct RewardItem;

/// What the framework asks of the 3D model of a reward, which it finds on the reward's template,
/// copies into layout lists and shows the reward on. The reward items of the shop implement it, so
/// that the framework builds without them; it still hands its callers the `MysteryBoxItem`.
class RewardModel {
public:
    /// A reward with the sounds that go with it. A sound that is null plays nothing.
    struct Wrapper {
        std::shared_ptr<RewardItem> rewardItem;
        const AudioClipData* idleSounds = nullptr;
        const AudioClipData* moveToSounds = nullptr;
        const AudioClipData* openSounds = nullptr;
    };

    /// Fills the model from `wrapper`.
    virtual void Show(Wrapper wrapper, Action<> callback = {}) = 0;
    /// The model as the framework's callers know it.
    virtual Ref<MysteryBoxItem> AsItem() = 0;

protected:
    ~RewardModel() = default;
};

}  // namespace gorath
