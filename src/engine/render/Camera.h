#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Matrix4.h"
#include "base/math/Ray.h"
#include "base/math/Rect.h"
#include "base/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gorath {

class RenderTarget;

/// What a camera wipes before it draws. `Color` wipes the depth too.
GORATH_NAMED_ENUM(CameraClear, Color, Depth, Nothing);

/// Looks along its object's z, whatever the object's scale. Viewport points run over 0..1 and
/// screen points over `Screen`'s size, both from the bottom left; their z is the distance in front.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera that has `isMain` set.
    static Ref<Camera> main();
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> allCameras();

    bool Sees(int layer) const { return cullingMask.Contains(layer); }
    /// Whether the pointer reaches that layer through this camera.
    bool TakesEventsOn(int layer) const { return (cullingMask & eventMask).Contains(layer); }

    Rect pixelRect() const;
    float aspect() const;
    /// Half the width and height of what is seen at that distance.
    Vector2 HalfViewAt(float distance) const;
    Matrix4 cameraToWorldMatrix() const;
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    /// The position with w = 1, or for an orthographic camera the direction back to it with w = 0.
    Vector4 toEye() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    bool isMain = false;
    /// Cameras draw from the lowest up.
    float depth = 0;
    CameraClear clear = CameraClear::Color;
    Color backgroundColor = Color::black;
    LayerMask cullingMask = LayerMask::All();
    LayerMask eventMask = LayerMask::All();

    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Null draws to the screen.
    std::shared_ptr<RenderTarget> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gorath
