#pragma once

#include "base/reflect/Fields.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

/// One step of what an ability does. An effect is a design record that all units of a kind share,
/// so playing it never changes it.
class AbilityEffect {
public:
    static void Describe(Fields<AbilityEffect>& /*fields*/) {}

    virtual ~AbilityEffect() = default;

    /// Runs on every peer, and so may depend only on what every peer holds alike.
    virtual void Activate(UnitController& /*owner*/, const UnitList& /*targetList*/) const {}

    /// Runs after `Activate`, on the master client only, and acts through remote calls.
    virtual void ActivateServer(UnitController& /*owner*/, const UnitList& /*targetList*/) const {}
};

}  // namespace gorath
