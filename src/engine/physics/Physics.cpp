/*
 * Answers each question by testing the trigger system's boxes one by one, so the cost grows with
 * their number. Layers are matched against the box's object; what the box itself meets plays no
 * part.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/TriggerSystem.h"

namespace gorath::Physics {

std::vector<Ref<BoxCollider>> OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    std::vector<Ref<BoxCollider>> found;
    World::Get<TriggerSystem>().ForEach([&](BoxCollider& collider) {
        if (!layers.Contains(collider.gameObject()->layer())) return;
        // Squares spare a root; a box that just touches the sphere counts.
        if (collider.shape().SqrDistanceTo(center) <= radius * radius)
            found.emplace_back(&collider);
    });
    return found;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    // Makes the results true distances: with a direction of length 2, a box 4 away would otherwise
    // be reported at 2.
    const Ray unit{ray.origin, ray.direction.normalized()};
    std::vector<RaycastHit> hits;
    World::Get<TriggerSystem>().ForEach([&](BoxCollider& collider) {
        if (!layers.Contains(collider.gameObject()->layer())) return;
        const std::optional<float> distance = collider.shape().Intersect(unit);
        if (!distance || *distance > maxDistance) return;
        hits.push_back({&collider, unit.origin + unit.direction * *distance, *distance});
    });
    // Boxes at equal distances stay in the order in which they were visited.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace gorath::Physics
