#pragma once

#include "base/Ref.h"

namespace gorath {

class UnitController;

/// One unit, as opposed to the pooled object that stands for one unit after another. Whatever
/// remembers a unit for later holds this, so that it never acts on the object's next unit.
class UnitLife {
public:
    UnitLife() = default;
    explicit UnitLife(UnitController& unit);

    /// The unit, in play or resting in its pool; null once its object stands for another.
    UnitController* UnlessReused() const;

    /// The unit; null once it has left play.
    UnitController* IfInPlay() const;

private:
    Ref<UnitController> object;
    int activationCount = 0;
};

}  // namespace gorath
