#pragma once

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"

namespace gorath {

/// A corner of a triangle that is made on the fly: interface, sprites, ribbons and particles.
struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::white;
    Vector2 uv1;
    /// From 0, which covers what lies behind, to 1, which only adds light.
    float additive = 0;
};

}  // namespace gorath
