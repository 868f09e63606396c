#pragma once

#include "engine/scene/Transform.h"

namespace gorath {

/// Moves `object` to the origin of `parent`, unturned and unscaled.
inline void PlaceUnder(const GameObject& parent, const GameObject& object) {
    Transform& placed = *object.transform();
    placed.SetParent(parent.transform(), false);
    placed.SetLocalPosition({});
    placed.SetLocalRotation({});
    placed.SetLocalScale(Vector3::one);
}

}  // namespace gorath
