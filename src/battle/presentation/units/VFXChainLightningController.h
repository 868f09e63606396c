#pragma once

#include "battle/simulation/units/UnitList.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

struct UnitAbility;

/// Beams from a unit to those that its lightning strikes.
// TODO: not built yet.
class VFXChainLightningController : public Poolable {
public:
    void Init(UnitController& /*owner*/, const UnitList& /*targetList*/,
              const UnitAbility* /*unitAbility*/) {
        ReturnToPool();
    }
};

}  // namespace gorath
