/*
 * Converts points between the world, the viewport and the screen, and keeps the scene's list of
 * enabled cameras. The conversions rest on `HalfViewAt`, which hides the difference between the
 * two projections, and on a pose without scale; the screen versions only add a step through
 * `pixelRect`. Nothing is cached, so a change to a field or to the transform counts from the next
 * call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace gorath {

// `targetTexture` is not among the described fields.
void Camera::Describe(Fields<Camera>& fields) {
    fields.Base<Component>();
    fields.Add("isMain", &Camera::isMain);
    fields.Add("depth", &Camera::depth);
    fields.Add("clear", &Camera::clear);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("eventMask", &Camera::eventMask);
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
}
GORATH_REGISTER(Camera);

// `OnEnable` appends, so of several main cameras the one enabled earliest wins. Null if there is
// none.
Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : RenderScene::current().cameras) {
        if (camera && camera->isMain) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> cameras = RenderScene::current().cameras;
    std::erase(cameras, nullptr);
    // Stable, so cameras of equal depth keep their order in the scene's list.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnEnable() {
    RenderScene::current().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::current().cameras, this);
}

Rect Camera::pixelRect() const {
    if (!targetTexture) return Rect::MinMax({}, Screen::size());
    return {0, 0, float(targetTexture->width()), float(targetTexture->height())};
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    return rect.width / rect.height;
}

Matrix4 Camera::cameraToWorldMatrix() const {
    return Matrix4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
}

// The z axis has w = 0 and the position column has w = 1, so the columns already carry the right
// w.
Vector4 Camera::toEye() const {
    const Matrix4 pose = cameraToWorldMatrix();
    return orthographic ? -pose.columns[2] : pose.columns[3];
}

// Undoes the pose without a general matrix inversion: R⁻¹(p - t) is R⁻¹p + R⁻¹(-t). From an
// unturned camera at z = -10, the world's origin lies at z = 10.
Matrix4 Camera::worldToCameraMatrix() const {
    const Quaternion back = transform()->rotation().inverse();
    return Matrix4::TRS(back * -transform()->position(), back, Vector3::one);
}

Matrix4 Camera::projectionMatrix() const {
    if (!orthographic) {
        return Matrix4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    }
    // The distance is ignored for an orthographic camera, so 0 will do.
    const Vector2 half = HalfViewAt(0);
    return Matrix4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

// With a field of view of 60 degrees, a distance of 10 gives 10 * tan(30°), about 5.77, as half
// the height. Behind a perspective camera both halves are negative.
Vector2 Camera::HalfViewAt(float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * Math::Deg2Rad / 2);
    return {height * aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = worldToCameraMatrix().MultiplyPoint(point);
    const Vector2 half = HalfViewAt(seen.z);
    // In a perspective camera's own plane the view shrinks to a point, and the divisions below
    // would be by zero.
    if (half.y == 0) return {0, 0, seen.z};
    return {(seen.x / half.x + 1) / 2, (seen.y / half.y + 1) / 2, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector2 across = Vector2::Scale(point.xy() * 2 - Vector2::one, HalfViewAt(point.z));
    return cameraToWorldMatrix().MultiplyPoint(Vector3::From(across, point.z));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return Vector3::From(Vector2::Scale(point.xy(), pixelRect().size()), point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect rect = pixelRect();
    return {point.x / rect.width, point.y / rect.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

// Joins two depths of the same screen point, which serves both projections: the rays of an
// orthographic camera come out parallel, those of a perspective one fan out.
Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3::From(point, nearClipPlane));
    const Vector3 beyond = ScreenToWorldPoint(Vector3::From(point, nearClipPlane + 100));
    return {origin, (beyond - origin).normalized()};
}

}  // namespace gorath
