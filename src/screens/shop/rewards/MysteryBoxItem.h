#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/assets/RewardModel.h"

namespace gorath {

class AnimationClip;
class ClipPlayer;
class Transform;
struct AudioClipData;
struct RewardItem;

/// The 3D model of a reward: it moves in, idles, opens and moves out by clips, and may hold one
/// nested item, picked by name from `prefabs`, that does all of that along with it. A subclass
/// fills the model from the reward that it is shown with.
class MysteryBoxItem : public Component, public RewardModel {
public:
    enum class Mode { Celebration = 0, LevelUp = 1 };

    /// A reward with the sounds that go with it (`RewardModel::Wrapper`).
    using Wrapper = RewardModel::Wrapper;

    using Clips = std::vector<std::shared_ptr<AnimationClip>>;

    static constexpr float CROSS_FADEDURATION = 0.2f;

    static void Describe(Fields<MysteryBoxItem>& fields);

    /// Fills the item from `wrapper`, and always ends in `Mode::Celebration`.
    void Show(Wrapper wrapper, Action<> callback = {}) override;
    Ref<MysteryBoxItem> AsItem() override { return this; }

    virtual void SetMode(Mode mode, Action<> callback);
    /// Calls back once the item shows the reward; at once for a reward of another kind.
    virtual void OnShow(const Wrapper& wrapper, Action<> callback);
    virtual void PlayIdle();
    virtual void PlayOpen(Action<> callback);
    /// Makes the nested item the template of that name, or keeps it when it is that already.
    virtual void SpawnInstance(std::string_view resourceName, Action<MysteryBoxItem*> callback);
    virtual void PlayAnimateIn(Action<> callback);
    virtual void PlayAnimateOut(Action<> callback);

    Ref<Transform> mtrans;
    Ref<ClipPlayer> mAnimation;
    Clips idleAnimations;
    Clips openAnimations;
    Clips animateInAnimations;
    Clips animateOutAnimations;
    Ref<GameObject> holder;
    std::vector<Ref<MysteryBoxItem>> prefabs;
    Ref<MysteryBoxItem> _obj;
    Wrapper item;

    /// Whether some clip is still being followed to its end.
    bool isTracking() const { return !updateAction.empty(); }

protected:
    void Awake() override;

private:
    struct Tracker {
        std::string clip;
        int loops = 1;
        Action<> callback;
    };
    using Play = void (MysteryBoxItem::*)(Action<>);

    void LateUpdate() override;
    /// The pose of `Mode::LevelUp`.
    void StandStill();
    void PlayAnimation(Action<> callback, const Clips& animationClips);
    /// Plays a clip list here and `nested` on the nested item, and calls back when both are done.
    void PlayBoth(const Clips& clips, const AudioClipData* sound, Play nested, Action<> callback);
    /// False once the tracker is done with.
    bool Follow(Tracker& tracker);

    /// The clips being followed to their end, stepped once a frame.
    std::vector<Tracker> updateAction;
};

}  // namespace gorath
