#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

/// Flies the battle camera in and shakes it.
class InGameCameraController : public Monoton<InGameCameraController> {
public:
    // TODO: not built yet.
    void OnGameInit() {}
    void Shake(float /*amount*/, float /*time*/, float /*delay*/) {}
    void ManualShake(float /*amount*/) {}
    void ResetShakePosition() {}
};

}  // namespace gorath
