#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace gorath {

class AnimationClip;
class Animator;
class GorathAnimationController;

/// The burst round a hero who drinks a mana potion.
class GorathManaPotionFXController : public Component {
public:
    static void Describe(Fields<GorathManaPotionFXController>& fields);

    void Init(GorathAnimationController& controller);
    /// Does nothing before `Init`.
    void Show();
    /// For previews: the burst alone, without the flash, and left on.
    void Test();

private:
    void Start() override;

    Ref<Animator> anim;
    /// Not read.
    std::shared_ptr<AnimationClip> clip;
    float duration = 2.6f;
    Ref<GorathAnimationController> animationController;
};

}  // namespace gorath
