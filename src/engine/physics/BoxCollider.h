#pragma once

#include "base/math/Bounds.h"
#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gorath {

class Rigidbody;

/// A trigger box. When two begin or cease to overlap, the components on both objects get
/// `OnTriggerEnter` or `OnTriggerExit` once, after the scripts of the physics step.
///
/// Switching a box off gives no exit; switching it on while it overlaps gives an enter.
class BoxCollider : public Component {
public:
    static void Describe(Fields<BoxCollider>& fields);

    OrientedBox shape() const;
    Bounds bounds() const;
    /// The nearest on this object or above it, as of when the box was switched on or moved.
    Ref<Rigidbody> attachedRigidbody() const { return body; }

    Vector3 center;
    Vector3 size = Vector3::one;
    /// The layers that it meets. A pair is reported only when each meets the other's layer.
    LayerMask meets = LayerMask::All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Ref<Rigidbody> body;
    int slot = -1;
};

}  // namespace gorath
