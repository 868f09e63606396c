#pragma once

#include "base/math/Vector3.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class LaneController;
class PlayerController;

/// The puff of smoke in which something leaves the battlefield.
class SmokePuffFXController : public Poolable {
public:
    // TODO: not built yet.
    void Init(Vector3 /*worldPosition*/, PlayerController* /*caster*/, LaneController& /*lane*/,
              float /*impactTime*/) {
        ReturnToPool();
    }
};

}  // namespace gorath
