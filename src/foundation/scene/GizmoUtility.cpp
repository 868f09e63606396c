/*
 * Breaks arrows, circles and wire spheres into line segments and raises each segment on the one
 * event that OnLine gives. Nothing is drawn here: a shape shows only if something listens to that
 * event, which belongs to the world.
 */
#include "foundation/scene/GizmoUtility.h"

#include <cmath>

#include "base/math/Math.h"
#include "base/math/Quaternion.h"
#include "engine/scene/World.h"

namespace gorath::GizmoUtility {
namespace {

constexpr float barbDegrees = 25;
constexpr int circleSegments = 16;

struct Lines : Event<Vector3, Vector3> {};

/// A circle in the plane of the two axes.
void DrawRing(Vector3 center, float radius, Vector3 across, Vector3 along) {
    // A step is 360 / 16 = 22.5 degrees, so index 4 lies at center + along * radius, and index 16
    // comes back to index 0 and closes the ring.
    const auto point = [=](int index) {
        const float angle = 2 * Math::Pi * static_cast<float>(index) / circleSegments;
        return center + (across * std::cos(angle) + along * std::sin(angle)) * radius;
    };
    for (int i = 0; i < circleSegments; ++i) OnLine()(point(i), point(i + 1));
}

}  // namespace

Event<Vector3, Vector3>& OnLine() {
    return World::Get<Lines>();
}

void DrawArrow(Vector3 fromPos, Vector3 toPos) {
    DrawArrow(fromPos, toPos, 0.1f * Vector3::Distance(fromPos, toPos));
}

void DrawArrow(Vector3 fromPos, Vector3 toPos, float arrowHeadSize) {
    const Vector3 back = (fromPos - toPos).normalized();
    // Turning (x, z) into (z, -x) gives a level vector square to the shaft. On a vertical arrow x
    // and z are both 0 and that vector would have no length, so right stands in.
    const Vector3 side = Math::Approximately(back.x, back.z)
                             ? Vector3::right
                             : Vector3{back.z, 0, -back.x}.normalized();
    const Vector3 axis = Vector3::Cross(back, side);
    OnLine()(fromPos, toPos);
    for (const float degrees : {barbDegrees, -barbDegrees}) {
        OnLine()(toPos, toPos + Quaternion::AngleAxis(degrees, axis) * back * arrowHeadSize);
    }
}

void DrawCircle(Vector3 center, float radius) {
    DrawRing(center, radius, Vector3::right, Vector3::forward);
}

void DrawWireSphere(Vector3 center, float radius) {
    DrawRing(center, radius, Vector3::right, Vector3::forward);
    DrawRing(center, radius, Vector3::right, Vector3::up);
    DrawRing(center, radius, Vector3::up, Vector3::forward);
}

}  // namespace gorath::GizmoUtility
