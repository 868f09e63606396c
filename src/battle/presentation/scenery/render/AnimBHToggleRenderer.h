#pragma once

#include "base/Ref.h"
#include "engine/animation/StateBehaviour.h"

namespace gorath {

class Animator;
class Renderer;

/// Shows a renderer for as long as its state plays.
class AnimBHToggleRenderer : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

    Ref<Renderer> rendererToToggle;
};

}  // namespace gorath
