#pragma once

#include "base/Ref.h"
#include "base/math/Vector3.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class DestructibleColliderController;
class LaneController;
class UnitController;

/// A ranged unit's reach into one lane: a box that keeps level with the unit as it walks.
class RangedColliderController : public Poolable {
public:
    void Init(UnitController& unit, LaneController& lane);
    void ManualUpdate();
    void ResetPoolable() override;

    Ref<DestructibleColliderController> colliderController;
    Ref<LaneController> laneController;
    Ref<UnitController> unitController;

private:
    void Awake() override;
    Vector3 GetLevelPosition() const;
};

}  // namespace gorath
