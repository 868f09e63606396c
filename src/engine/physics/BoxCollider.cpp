/*
 * Keeps the box enrolled with the trigger system while it is enabled. Its shape is worked out from
 * the transform at each call, so no stored copy can go stale.
 */
#include "engine/physics/BoxCollider.h"

#include "base/reflect/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerSystem.h"

namespace gorath {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::center);
    fields.Add("size", &BoxCollider::size);
    fields.Add("meets", &BoxCollider::meets);
}
GORATH_REGISTER(BoxCollider);

OrientedBox BoxCollider::shape() const {
    return OrientedBox::From(transform()->localToWorld(), center, size);
}

Bounds BoxCollider::bounds() const {
    const OrientedBox box = shape();
    return {box.center, box.extents()};
}

void BoxCollider::OnEnable() {
    // Finds the body before the trigger system gets the box.
    OnParentChanged();
    slot = World::Get<TriggerSystem>().Add(*this);
}

void BoxCollider::OnDisable() {
    // Gives the slot back and forgets it in one step.
    World::Get<TriggerSystem>().Remove(std::exchange(slot, -1));
}

void BoxCollider::OnParentChanged() {
    body = GetComponentInParent<Rigidbody>();
}

}  // namespace gorath
