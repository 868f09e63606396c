#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Animator;

/// A switch for the animator of a capture effect, which starts out paused.
class FXCaptureAbilityController : public Component {
public:
    static void Describe(Fields<FXCaptureAbilityController>& fields);

    void ToggleAnimator(bool toggle);

    bool isActive = false;

private:
    void Awake() override;
    void Start() override { ToggleAnimator(false); }

    Ref<Animator> _animator;
};

}  // namespace gorath
