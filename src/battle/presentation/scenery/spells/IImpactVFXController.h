#pragma once

#include "battle/presentation/scenery/spells/PooledFX.h"

namespace gorath {

class IDestructibleController;
class PlayerController;

/// Base of the effects that show a spell landing on one target, and then go back by themselves.
class IImpactVFXController : public PooledFX {
public:
    static void Describe(Fields<IImpactVFXController>& fields);

    /// `lane` is the target's, and the spell takes effect in `impactTime` seconds. Only the smoke
    /// puff does without a caster.
    virtual void Init(IDestructibleController& target, PlayerController* caster,
                      LaneController& lane, float impactTime) = 0;
    /// The same at a world position. Only the smoke puff shows anything there.
    virtual void Init(Vector3 /*worldPosition*/, PlayerController* /*caster*/,
                      LaneController& /*lane*/, float /*impactTime*/) {}
};

}  // namespace gorath
