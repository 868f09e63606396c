#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "base/math/Ray.h"
#include "engine/physics/BoxCollider.h"

namespace gorath {

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0;
};

/// Questions about the boxes that are switched on, as they stand at the time of asking.
namespace Physics {

inline constexpr float endless = std::numeric_limits<float>::infinity();

std::vector<Ref<BoxCollider>> OverlapSphere(Vector3 center, float radius,
                                            LayerMask layers = LayerMask::All());

/// The boxes that the ray enters, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = endless,
                                   LayerMask layers = LayerMask::All());

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = endless,
                                  LayerMask layers = LayerMask::All());

}  // namespace Physics

}  // namespace gorath
