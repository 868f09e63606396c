#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/math/Vector3.h"
#include "battle/simulation/colliders/DestructibleColliderType.h"
#include "battle/simulation/units/UnitLife.h"
#include "engine/scene/Component.h"

namespace gorath {

class BoxCollider;
class IDestructibleController;

/// One trigger box of a unit. It reports the bodies of other units that enter and leave it; range
/// boxes detect, but are never detected.
class DestructibleColliderController : public Component {
public:
    static void Describe(Fields<DestructibleColliderController>& fields);

    void Init(UnitController& unit);
    void ToggleCollider(bool on);
    /// While suspended it reports nothing; when that ends, it reports whoever entered and stayed.
    void ToggleSuspension(bool suspend);
    /// A box of no size is switched off.
    void SetSize(Vector3 size);

    /// The other unit, this collider's own kind, and what happened.
    Event<IDestructibleController&, DestructibleColliderType, DestructibleColliderEventType>
        OnEvent;

    Ref<UnitController> owner;
    DestructibleColliderType colliderType = DestructibleColliderType::None;

private:
    void OnTriggerEnter(BoxCollider& other) override;
    void OnTriggerExit(BoxCollider& other) override;
    void ProcessQueue();
    BoxCollider& GetBox();

    Ref<BoxCollider> box;
    /// The units that entered during the suspension, in order, each at most once.
    std::vector<UnitLife> colliderQueue;
    bool isSuspended = false;
};

/// The unit whose body `collider` is; null for any other collider.
UnitController* FindBodyOwner(const BoxCollider& collider);

}  // namespace gorath
