/*
 * Picks the light settings that a camera draws with and frames the shadow map. Each enabled
 * component stands in the current scene's list of lights, which `For` searches anew at each call,
 * so order of enabling decides between several.
 */
#include "engine/render/Lighting.h"

#include "base/math/Bounds.h"
#include "base/reflect/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace gorath {

void Ramp::Describe(Fields<Ramp>& fields) {
    fields.Add("from", &Ramp::from);
    fields.Add("to", &Ramp::to);
    fields.Add("amount", &Ramp::amount);
}

// The view only turns and does not move, so the map's place comes wholly from the bounds of the
// turned box. With z running along the light, a box from z = 2 to 6 has depth 4 and gets the near
// plane at -2 and the far one at 6.
Matrix4 LightingSettings::ShadowViewProjection() const {
    // With z as its up, a light from above lines the map up with the box and wastes less of it.
    const Quaternion pose = Quaternion::LookRotation(keyDirection, Vector3::forward);
    const Matrix4 view = Matrix4::TRS({}, pose.inverse(), Vector3::one);
    const Bounds seen = Bounds{shadowCenter, shadowSize / 2}.Transformed(view);
    const Vector3 min = seen.min();
    const Vector3 max = seen.max();
    // What stands between the light and the box still casts its shadow into it.
    return Matrix4::Ortho(min.x, max.x, min.y, max.y, min.z - seen.size().z, max.z) * view;
}

void Lighting::Describe(Fields<Lighting>& fields) {
    fields.Base<Component>();
    fields.Add("keyDirection", &Lighting::keyDirection);
    fields.Add("keyColor", &Lighting::keyColor);
    fields.Add("keyIntensity", &Lighting::keyIntensity);
    fields.Add("skyColor", &Lighting::skyColor);
    fields.Add("bounceColor", &Lighting::bounceColor);
    fields.Add("rimColor", &Lighting::rimColor);
    fields.Add("groundShade", &Lighting::groundShade);
    fields.Add("hazeColor", &Lighting::hazeColor);
    fields.Add("haze", &Lighting::haze);
    fields.Add("abyss", &Lighting::abyss);
    fields.Add("shadowCenter", &Lighting::shadowCenter);
    fields.Add("shadowSize", &Lighting::shadowSize);
    fields.Add("shadowStrength", &Lighting::shadowStrength);
    fields.Add("shadowSoftness", &Lighting::shadowSoftness);
}
GORATH_REGISTER(Lighting);

// Later matches overwrite earlier ones, and with none the static defaults are returned. The
// reference may point into a component, so it must not outlive that component.
const LightingSettings& Lighting::For(const Camera& camera) {
    static constexpr LightingSettings defaults;
    const LightingSettings* chosen = &defaults;
    for (const Lighting* light : RenderScene::current().lights) {
        if (light && camera.Sees(light->gameObject()->layer())) chosen = light;
    }
    return *chosen;
}

// Going to the end of the list is what makes the light enabled last win.
void Lighting::OnEnable() {
    RenderScene::current().lights.emplace_back(this);
}

void Lighting::OnDisable() {
    std::erase(RenderScene::current().lights, this);
}

}  // namespace gorath
