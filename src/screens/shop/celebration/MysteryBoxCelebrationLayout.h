#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

class AlphaTween;
class AnimatedNumberLabel;
class Label;
class ProgressBar;

/// One page to celebrate: the reward, its sounds, its item's template and the page's template.
struct MysteryBoxCelebrationObject {
    static void Describe(Fields<MysteryBoxCelebrationObject>& fields);

    MysteryBoxCelebrationObject() = default;
    /// A fresh page of the same layout: no reward yet, and no item.
    MysteryBoxCelebrationObject(const MysteryBoxCelebrationObject& other)
        : layoutPrefab(other.layoutPrefab) {}
    MysteryBoxCelebrationObject& operator=(const MysteryBoxCelebrationObject&) = default;

    MysteryBoxItem::Wrapper RewardWrapper;
    Ref<MysteryBoxItem> prefab;
    Ref<class MysteryBoxCelebrationLayout> layoutPrefab;
};

/// A page of the celebration: the reward's item, and the texts that name it.
class MysteryBoxCelebrationLayout : public Component {
public:
    static void Describe(Fields<MysteryBoxCelebrationLayout>& fields);

    /// Replaces the page's item by one for `celebrationitem`; `callback` runs once it is ready.
    virtual void Init(const MysteryBoxCelebrationObject& celebrationitem, Action<> callback);
    /// Fills the texts and fades them in; `callback` runs when they are in.
    virtual void PrintItemData(Action<> callback);

    /// Moves the item in, then idles it and starts the texts; `done` does not wait for them.
    void AnimateIn(Action<> done);
    /// Opens the item, then hides the texts.
    void OpenSomething(Action<> doneFadeIn);
    void AnimateOut(Action<> done);

    Ref<AlphaTween> celebrationtextTweenAlpha;
    Ref<Label> celebrationTapToContinueLabel;
    Ref<Label> valueLabel;
    Ref<Label> prizeLabel;
    Ref<Label> descriptionLabel;
    Ref<GameObject> celebrationHolder;
    Ref<GameObject> bgHolder;
    Ref<GameObject> content;
    Ref<MysteryBoxItem> item;
    MysteryBoxCelebrationObject rwd;

protected:
    void Awake() override;
    const RewardItem* reward() const { return rwd.RewardWrapper.rewardItem.get(); }
};

/// The page of an ancient unit's tokens, which counts them up towards its next upgrade.
class AncientTokenCelebrationLayout : public MysteryBoxCelebrationLayout {
public:
    static void Describe(Fields<AncientTokenCelebrationLayout>& fields);

    void Init(const MysteryBoxCelebrationObject& celebrationitem, Action<> callback) override;
    void PrintItemData(Action<> callback) override;

    Ref<ProgressBar> progressbar;
    Ref<Label> counter;
    Ref<Label> upgradeUnlocked;
    Ref<GameObject> container;
    Ref<AnimatedNumberLabel> current;
};

}  // namespace gorath
