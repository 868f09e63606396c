#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace gorath {

/// Moves an object in time with the physics steps; there are no forces. The boxes on and below it
/// form one body: they do not report each other, and its object hears their reports too.
class Rigidbody : public Component {
public:
    Vector3 position() const { return transform()->position(); }
    Quaternion rotation() const { return transform()->rotation(); }

    /// Teleports at once, dropping any pending move.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation) { transform()->SetRotation(rotation); }

    /// Moves after the scripts of the current or next physics step.
    void MovePosition(Vector3 position);

private:
    friend class TriggerSystem;

    void ApplyMove();

    std::optional<Vector3> destination;
};

}  // namespace gorath
