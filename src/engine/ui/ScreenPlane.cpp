/*
 * Converts between screen pixels and points on the plane of an interface object, as a camera sees
 * them. Inward, a ray meets the plane in world space and the hit is then solved for local
 * coordinates; outward, a local point is transformed and projected. Both ways give nothing without
 * a camera or outside its clip planes.
 */
#include "engine/ui/ScreenPlane.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

bool IsInRange(Vector3 point, const Camera& camera) {
    const Transform& eye = *camera.transform();
    // Depth runs along the view direction, not straight from the eye to the point, because clip
    // planes are flat.
    const float depth = Vector3::Dot(point - eye.position(), eye.forward());
    return depth >= camera.nearClipPlane && depth <= camera.farClipPlane;
}

}  // namespace

Ref<Camera> FindCameraForLayer(int layer) {
    for (const Ref<Camera> camera : Camera::allCameras()) {
        // The first match wins, so the choice rests on the order in which Camera lists them.
        if (camera->Sees(layer)) return camera;
    }
    return nullptr;
}

int EffectiveLayer(const GameObject& object) {
    const GameObject* node = &object;
    while (node->layer() == 0 && node->parentObject()) node = node->parentObject();
    return node->layer();
}

Ref<Camera> FindCameraFor(const GameObject& object) {
    return FindCameraForLayer(EffectiveLayer(object));
}

std::optional<Vector3> ScreenPointToWorldOnPlane(const Transform& plane, Vector2 screenPoint,
                                                 const Camera* camera) {
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 normal = plane.forward();
    const float approach = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::abs(approach) < 1e-6f) return std::nullopt;

    const float distance = Vector3::Dot(plane.position() - ray.origin, normal) / approach;
    const Vector3 point = ray.origin + ray.direction * distance;
    // The sign of `distance` is not tested on its own; the depth check decides whether the point
    // counts.
    return IsInRange(point, *camera) ? std::optional(point) : std::nullopt;
}

std::optional<Vector2> ScreenPointToLocalOnPlane(const Transform& plane, Vector2 screenPoint,
                                                 const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldOnPlane(plane, screenPoint, camera);
    if (!world) return std::nullopt;
    // Solved in the plane, because flat things are often given a depth scale of 0.
    const Matrix4 toWorld = plane.localToWorld();
    const Vector3 x = toWorld.columns[0].xyz();
    const Vector3 y = toWorld.columns[1].xyz();
    const Vector3 normal = Vector3::Cross(x, y);
    const float area = normal.sqrMagnitude();
    if (area == 0) return std::nullopt;
    const Vector3 offset = *world - toWorld.translation();
    // Splits the offset into shares of x and y; each cross product cancels the other axis. With x
    // = (2, 0, 0), y = (0, 4, 0) and an offset of (1, 1, 0), the normal is (0, 0, 8), `area` is 64
    // and the result is (32 / 64, 16 / 64) = (0.5, 0.25).
    return Vector2{Vector3::Dot(Vector3::Cross(offset, y), normal) / area,
                   Vector3::Dot(Vector3::Cross(x, offset), normal) / area};
}

std::optional<Vector2> LocalPointOnScreen(const Transform& plane, Vector2 point,
                                          const Camera* camera) {
    const Vector3 world = plane.TransformPoint({point.x, point.y, 0});
    if (!camera || !IsInRange(world, *camera)) return std::nullopt;
    const Vector3 seen = camera->WorldToScreenPoint(world);
    return Vector2{seen.x, seen.y};
}

}  // namespace gorath
