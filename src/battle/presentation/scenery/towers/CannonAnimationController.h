#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class CannonController;
class Renderer;
class UnitController;

/// Turns, lights and fires a tower's model.
// TODO: not built yet.
class CannonAnimationController : public Component {
public:
    void Init(CannonController& /*cannon*/, Renderer* /*glowRenderer*/) {}
    void SetOwner(bool /*isLocalPlayer*/, bool /*isSpell*/) {}
    void HardSetFullGlow(bool /*isLocal*/) {}
    void ShowCapturing(float /*time*/, UnitController& /*unit*/) {}
    void ShowNeutralized() {}
    void ShowAttack() {}
    void StartOverCharge() {}
    void CancelOverCharge() {}
};

}  // namespace gorath
