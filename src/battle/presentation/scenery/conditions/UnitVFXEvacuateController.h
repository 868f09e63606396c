#pragma once

#include "battle/presentation/scenery/spells/PooledFX.h"

namespace gorath {

class UnitController;

/// The gust in which a unit arrives on another lane. It ends early when the unit dies.
class UnitVFXEvacuateController : public PooledFX {
public:
    static void Describe(Fields<UnitVFXEvacuateController>& fields);

    void Init(UnitController& unit);

private:
    Task Grow(Ref<UnitController> unit);
};

}  // namespace gorath
