#pragma once

#include "base/math/Bounds.h"
#include "base/math/Vector2.h"
#include "engine/ui/ScreenPlane.h"

namespace gorath {

constexpr Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}
constexpr Vector3 InPlane(Vector2 point) {
    return {point.x, point.y, 0};
}

/// The product of the alphas of all widgets and panels on and above an object.
float InheritedAlpha(const GameObject& object);

/// The box round the enabled widgets on and below `content`, in the space of `relativeTo`. A
/// clipping panel further down counts with its window only. Without widgets, an empty box at the
/// origin.
Bounds WidgetBounds(const Transform& relativeTo, const Transform& content,
                    bool includeInactive = false);

/// A copy of `original` at the origin of `parent`, unturned and unscaled.
Ref<GameObject> AddChild(const GameObject& parent, const GameObject* original);

}  // namespace gorath
