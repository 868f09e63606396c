#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class GorathAnimationController;

/// The burst round a hero who drinks a mana potion.
class GorathManaPotionFXController : public Component {
public:
    static void Describe(Fields<GorathManaPotionFXController>& fields);

    void Init(GorathAnimationController& controller);
    /// Does nothing before `Init`.
    void Show();

private:
    void Start() override;

    Ref<Animator> anim;
    float duration = 2.6f;
    Ref<GorathAnimationController> animationController;
};

}  // namespace gorath
