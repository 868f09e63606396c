#pragma once

#include "base/math/Color.h"
#include "base/math/Matrix4.h"
#include "engine/scene/Component.h"

namespace gorath {

class Camera;

/// Something that sets in between two distances or heights, up to `amount`.
struct Ramp {
    static void Describe(Fields<Ramp>& fields);

    float from = 0;
    float to = 1;
    float amount = 0;
};

/// The light that lit shaders draw with. The defaults show a model well, without haze or shadows.
struct LightingSettings {
    Vector3 toKey() const { return -keyDirection.normalized(); }
    bool castsShadows() const { return shadowStrength > 0 && shadowSize != Vector3::zero; }
    /// Looks along the key light at the box of the shadows.
    Matrix4 ShadowViewProjection() const;

    /// The way the key light shines.
    Vector3 keyDirection{0.5f, -0.82f, 0.27f};
    Color keyColor{1, 0.9f, 0.56f};
    float keyIntensity = 0.48f;
    /// The fill on what faces up, and on what faces down.
    Color skyColor{0.58f, 0.61f, 0.79f};
    Color bounceColor{0.74f, 0.62f, 0.66f};
    Color rimColor{0.5f, 0.6f, 0.7f};
    /// Upright faces are darker by `amount` at the height `from` and below, and not at all at `to`.
    Ramp groundShade;

    Color hazeColor{0.74f, 0.86f, 0.97f};
    /// By distance from the camera.
    Ramp haze;
    /// By height, from `from` down to `to`.
    Ramp abyss{0, -1, 0};

    /// The box of the world in which there are shadows. The smaller, the finer they are.
    Vector3 shadowCenter;
    Vector3 shadowSize;
    float shadowStrength = 1;
    /// In texels of the shadow map.
    float shadowSoftness = 0.7f;
};

/// Lights what is drawn by the cameras that see its object's layer. The one enabled last counts.
class Lighting : public Component, public LightingSettings {
public:
    static void Describe(Fields<Lighting>& fields);

    static const LightingSettings& For(const Camera& camera);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gorath
