#pragma once

#include "foundation/pools/Poolable.h"

namespace gorath {

class PlayerController;

/// A tower's shot striking a village.
// TODO: not built yet.
class VillageImpactFX : public Poolable {
public:
    void Init(int /*laneID*/, PlayerController& /*owner*/, float /*impactDelay*/) {
        ReturnToPool();
    }
};

}  // namespace gorath
