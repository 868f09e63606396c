#pragma once

#include "base/math/Vector3.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class LaneController;
class PlayerController;

/// A boulder bursting.
class SpellFXBoulderExplosion : public Poolable {
public:
    // TODO: not built yet.
    void Init(Vector3 /*position*/, PlayerController& /*owner*/, LaneController& /*lane*/) {
        ReturnToPool();
    }
};

}  // namespace gorath
