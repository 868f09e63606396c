#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "battle/simulation/colliders/DestructibleColliderType.h"
#include "engine/scene/Component.h"

namespace gorath {

class DestructibleColliderController;
class IDestructibleController;
class RangedColliderController;
class UnitController;

/// All of a unit's colliders as one: its body and, when it has any range, one box in every lane.
class DestructibleColliderManager : public Component {
public:
    static void Describe(Fields<DestructibleColliderManager>& fields);

    /// Borrows the range colliders. A unit without range now never gets any.
    void Init(UnitController& unit);
    void ManualUpdate();
    /// Gives the range colliders back.
    void OnUnitRemoval();

    void ToggleColliders(bool on);
    void ToggleSuspension(bool suspend);
    /// Sets the length along the lane. Range reaches less far in the other lanes.
    void SetColliderSize(DestructibleColliderType type, float size);

    Event<IDestructibleController&, DestructibleColliderType, DestructibleColliderEventType>
        OnColliderEvent;

    Ref<DestructibleColliderController> bodyCollider;
    /// In lane order.
    std::vector<Ref<RangedColliderController>> rangedColliderList;

private:
    void Awake() override;
    void ColliderEvent(IDestructibleController& other, DestructibleColliderType colliderType,
                       DestructibleColliderEventType eventType);

    Ref<UnitController> owner;
};

}  // namespace gorath
