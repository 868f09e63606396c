#pragma once

#include "battle/presentation/scenery/heroes/GorathState.h"

namespace gorath {

class PlayerController;

/// The simulation's way to the looks it sets off: the camera's shake and the heroes' reactions.
/// What shows the battle fills the hooks in from its own file, so the simulation builds without it;
/// a hook left empty does nothing.
struct BattleLooks {
    using ShakeHook = void (*)(float amount, float time);
    using AnimateHook = void (*)(const PlayerController& player, GorathState state);

    static inline ShakeHook shakeCamera = nullptr;
    static inline AnimateHook animateGorath = nullptr;

    static void ShakeCamera(float amount, float time) {
        if (shakeCamera) shakeCamera(amount, time);
    }

    /// Plays a reaction on the player's hero.
    static void AnimateGorath(const PlayerController& player, GorathState state) {
        if (animateGorath) animateGorath(player, state);
    }
};

}  // namespace gorath
