#pragma once

#include "base/Ref.h"
#include "battle/simulation/colliders/DestructibleColliderType.h"

namespace gorath {

class UnitController;

/// A unit inside one of another unit's colliders, and so a candidate for its attacks.
struct UnitTarget {
    Ref<UnitController> unitController;
    DestructibleColliderType colliderType = DestructibleColliderType::None;
};

}  // namespace gorath
