#pragma once

#include <optional>

#include "base/Ref.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"

namespace gorath {

class Camera;
class GameObject;
class Transform;

/// The enabled camera of least depth that shows `layer`, if there is one.
Ref<Camera> FindCameraForLayer(int layer);
/// The object's layer; if that is the default one, the first other layer above it.
int EffectiveLayer(const GameObject& object);
/// The camera through which an interface object is seen.
Ref<Camera> FindCameraFor(const GameObject& object);

/// Where the view through a screen point meets the xy plane of `plane`. Empty without a camera, and
/// when the plane is seen edge-on or lies outside the camera's range of depth.
std::optional<Vector3> ScreenPointToWorldOnPlane(const Transform& plane, Vector2 screenPoint,
                                                 const Camera* camera);
/// The same point in the plane's own space. Also empty when the plane is scaled to nothing.
std::optional<Vector2> ScreenPointToLocalOnPlane(const Transform& plane, Vector2 screenPoint,
                                                 const Camera* camera);

/// Where a point of the plane is seen. Empty without a camera or outside its range of depth.
std::optional<Vector2> LocalPointOnScreen(const Transform& plane, Vector2 point,
                                          const Camera* camera);

}  // namespace gorath
