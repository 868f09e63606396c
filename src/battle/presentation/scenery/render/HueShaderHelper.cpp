/*
 * Turns an angle into a colour mask on the shared material, so every renderer using that material
 * changes. Setting `hue` alone does nothing until SetHue is called.
 */
#include "battle/presentation/scenery/render/HueShaderHelper.h"

#include <cmath>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(HueShaderHelper);

void HueShaderHelper::Describe(Fields<HueShaderHelper>& fields) {
    fields.Base<Component>();
    fields.Add("hue", &HueShaderHelper::hue);
    fields.Operation("SetHue", &HueShaderHelper::SetHue);
}

void HueShaderHelper::SetHue(float degrees) {
    hue = std::fmod(degrees, 360.0f);
    const float angle = hue * Math::Deg2Rad;
    // Cosine and sine are moved from -1..1 into 0..1: 450 degrees becomes 90 and gives about (0.5,
    // 1, 0, 0).
    const Color mask{std::cos(angle) * 0.5f + 0.5f, std::sin(angle) * 0.5f + 0.5f, 0, 0};
    GetComponent<Renderer>()->sharedMaterial()->SetColor("_ColorMask", mask);
}

}  // namespace gorath
