#pragma once

#include "battle/presentation/scenery/spells/PooledFX.h"

namespace gorath {

class IDestructibleController;
class UnitController;

/// The gust in which a unit arrives on another lane. It ends early when the unit dies.
class UnitVFXEvacuateController : public PooledFX {
public:
    static void Describe(Fields<UnitVFXEvacuateController>& fields);

    /// Only a unit arrives on another lane; anything else is sent straight back.
    void Init(IDestructibleController& destructibleController);

private:
    /// Posed at the start of its gust, with the animator off until the first arrival.
    void Start() override;
    Task Grow();

    Ref<UnitController> unitController;
};

}  // namespace gorath
