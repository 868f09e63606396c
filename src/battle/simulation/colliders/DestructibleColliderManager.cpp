/*
 * Manages all trigger boxes of one unit and passes their events on through a single
 * OnColliderEvent. The body box is permanent and connected once in Awake; Init borrows one range
 * box per lane from the pool for units with a range, and OnUnitRemoval gives them back. Init has
 * to come before SetColliderSize, which needs the owner and the range boxes.
 */
#include "battle/simulation/colliders/DestructibleColliderManager.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/colliders/DestructibleColliderController.h"
#include "battle/simulation/colliders/RangedColliderController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/units/UnitController.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {
namespace {

/// The height and depth of every box: deep enough for its own lane, and no other.
constexpr float boxGirth = 4;

// The share of a unit's range that counts in lanes other than its own.
constexpr float otherLaneReach = 0.75f;

}  // namespace

GORATH_REGISTER(DestructibleColliderManager);

void DestructibleColliderManager::Describe(Fields<DestructibleColliderManager>& fields) {
    fields.Base<Component>();
    fields.Add("bodyCollider", &DestructibleColliderManager::bodyCollider);
}

void DestructibleColliderManager::Awake() {
    bodyCollider->OnEvent.Connect(this, &DestructibleColliderManager::ColliderEvent);
}

void DestructibleColliderManager::Init(UnitController& unit) {
    owner = &unit;
    bodyCollider->Init(unit);
    // A unit without range gets no range boxes, and the loops over the list then do nothing.
    if (unit.GetStat(DestructibleStatType::Range) <= 0) return;
    for (LaneController* lane : LaneManager::instance()->laneControllers) {
        const auto range = PoolManager::GetPoolable<RangedColliderController>();
        range->Init(unit, *lane);
        range->colliderController->OnEvent.Connect(this,
                                                   &DestructibleColliderManager::ColliderEvent);
        rangedColliderList.emplace_back(range);
    }
}

void DestructibleColliderManager::ManualUpdate() {
    for (RangedColliderController* range : rangedColliderList) range->ManualUpdate();
}

void DestructibleColliderManager::OnUnitRemoval() {
    for (RangedColliderController* range : rangedColliderList) {
        // Disconnected before the box goes back, or its next user's events would reach this
        // manager as well.
        range->colliderController->OnEvent.DisconnectAll(this);
        range->ReturnToPool();
    }
    rangedColliderList.clear();
}

void DestructibleColliderManager::ToggleColliders(bool on) {
    bodyCollider->ToggleCollider(on);
    for (const RangedColliderController* range : rangedColliderList) {
        range->colliderController->ToggleCollider(on);
    }
}

void DestructibleColliderManager::ToggleSuspension(bool suspend) {
    bodyCollider->ToggleSuspension(suspend);
    // Ending a suspension raises events inside this loop, and a handler may remove the unit and so
    // clear the list. The index and the size read anew each time survive that, where iterators
    // would not.
    for (std::size_t i = 0; i < rangedColliderList.size(); ++i) {
        rangedColliderList[i]->colliderController->ToggleSuspension(suspend);
    }
}

void DestructibleColliderManager::SetColliderSize(DestructibleColliderType type, float size) {
    if (type == DestructibleColliderType::Body) {
        bodyCollider->SetSize({size, boxGirth, boxGirth});
    } else if (type == DestructibleColliderType::Range) {
        for (const RangedColliderController* range : rangedColliderList) {
            const LaneController& lane = *range->laneController;
            // The lane is compared at the time of the call, so the sizes hold for the lane the
            // unit is in now. With size 8 and a lane scale of 0.5, the box in its own lane becomes
            // (4, 2, 2) and one in another lane of that scale (3, 2, 2), since 8 * 0.75 is 6.
            const float length = lane.laneID == owner->laneID() ? size : size * otherLaneReach;
            range->colliderController->SetSize(Vector3(length, boxGirth, boxGirth) *
                                               lane.GetLogicalScaleFactor());
        }
    }
}

void DestructibleColliderManager::ColliderEvent(IDestructibleController& other,
                                                DestructibleColliderType colliderType,
                                                DestructibleColliderEventType eventType) {
    OnColliderEvent(other, colliderType, eventType);
}

}  // namespace gorath
