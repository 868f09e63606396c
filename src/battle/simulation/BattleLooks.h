#pragma once

#include "battle/presentation/scenery/heroes/GorathState.h"

namespace gorath {

class GameObject;
class PlayerController;

/// What the simulation sets off in the scenery, on the camera, on the heroes and on the villages'
/// health display. What shows the battle implements it and is handed to `Use` when the battle is
/// assembled, so the simulation builds without it. The default shows nothing.
class BattleLooks {
public:
    virtual ~BattleLooks() = default;

    /// The looks in use; never null.
    static BattleLooks& current();
    /// Null restores the default.
    static void Use(BattleLooks* looks);

    static void ShakeCamera(float amount, float time) { current().Shake(amount, time); }
    /// Plays a reaction on the player's hero.
    static void AnimateGorath(const PlayerController& player, GorathState state) {
        current().AnimateHero(player, state);
    }

    virtual void Shake(float /*amount*/, float /*time*/) {}
    virtual void AnimateHero(const PlayerController& /*player*/, GorathState /*state*/) {}

    /// The glow of a spawn on that lane, on the local or on the remote island.
    virtual void ShowSpawnAnticipation(int /*laneID*/, bool /*isLocalPlayer*/) {}
    /// How much the scenery scales the lane's units and effects.
    virtual float LaneScale(int /*laneID*/) const { return 1; }
    /// The glow at the foot of the lane's tower; null without one.
    virtual GameObject* LaneGlow(int /*laneID*/) const { return nullptr; }
    /// A tower's shot landing on the enemy village at the end of its lane; false when there was no
    /// effect to show it with.
    virtual bool ShowVillageImpact(int /*laneID*/, PlayerController& /*owner*/,
                                   float /*impactDelay*/) {
        return true;
    }

    virtual void SetVillageHealthBar(int /*health*/, int /*maxHealth*/, bool /*isLocalPlayer*/,
                                     bool /*isInit*/) {}
    /// The signed change of a village's health, floating over that lane's end.
    virtual void ShowVillageHitMarker(bool /*isLocal*/, int /*laneID*/, int /*damage*/) {}
};

}  // namespace gorath
