#pragma once

#include "battle/presentation/scenery/spells/PooledFX.h"

namespace gorath {

class PlayerController;
class UnitController;

/// Base of the effects that are shown for as long as a condition lasts. Each is activated once, on
/// a unit or on a lane, when it already hangs below the VFXController of that carrier.
class ISustainVFXController : public PooledFX {
public:
    static void Describe(Fields<ISustainVFXController>& fields);

    virtual void Activate(UnitController& unit) = 0;
    /// `sender` cast the spell, and may be null.
    virtual void Activate(LaneController& /*lane*/, PlayerController* /*sender*/) {}
    /// Goes back to the pool, at once or after a farewell.
    virtual void Deactivate() = 0;
    /// A one-off reaction while it is shown.
    virtual void TriggerConditionEffect(int /*effectIndex*/) {}
};

}  // namespace gorath
