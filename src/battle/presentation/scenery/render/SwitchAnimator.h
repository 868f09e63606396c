#pragma once

#include "engine/animation/Animator.h"

namespace gorath {

/// Starts and shows an effect's animator, or stops and hides it. Null is ignored.
inline void SwitchAnimator(Animator* animator, bool on) {
    if (!animator) return;
    animator->SetEnabled(on);
    animator->gameObject()->SetActive(on);
}

}  // namespace gorath
