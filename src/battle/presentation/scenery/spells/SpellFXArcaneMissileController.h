#pragma once

#include <vector>

#include "battle/presentation/scenery/spells/IImpactVFXController.h"

namespace gorath {

/// One wisp of a volley, on one of several flight paths.
class SpellFXArcaneMissileController : public IImpactVFXController {
public:
    static void Describe(Fields<SpellFXArcaneMissileController>& fields);

    void Init(IDestructibleController& target, PlayerController* caster, LaneController& lane,
              float impactTime) override;
    /// A preview in place: one volley, and the effect stays out of its pool.
    void TestInit();

private:
    void ShowOneGroup();

    std::vector<Ref<GameObject>> missileGrps;
};

}  // namespace gorath
