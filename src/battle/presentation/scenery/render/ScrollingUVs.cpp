/*
 * Works out a texture offset from the game's clock each frame and writes it to one material of the
 * object's renderer. The offset is never added up, so a component that was disabled for a while
 * comes back in step.
 */
#include "battle/presentation/scenery/render/ScrollingUVs.h"

#include <cmath>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace gorath {

GORATH_REGISTER(ScrollingUVs);

void ScrollingUVs::Describe(Fields<ScrollingUVs>& fields) {
    fields.Base<Component>();
    fields.Add("materialIndex", &ScrollingUVs::materialIndex);
    fields.Add("U_AnimationRate", &ScrollingUVs::U_AnimationRate);
    fields.Add("V_AnimationRate", &ScrollingUVs::V_AnimationRate);
    fields.Add("textureName", &ScrollingUVs::textureName);
    fields.Add("propertyName", &ScrollingUVs::propertyName);
}

void ScrollingUVs::Start() {
    propID = ShaderProperty(propertyName);
    renderer = GetComponent<Renderer>();
    // Only logged; `LateUpdate` then returns early every frame.
    if (!renderer) Log::Error("Missing renderer on this: " + name());
}

void ScrollingUVs::LateUpdate() {
    if (!renderer || !renderer->enabled()) return;
    // Keeps the fraction only, which shows the same on a repeating texture and stays precise as
    // the clock grows: a rate of 0.5 at 7 seconds gives 3.5, so 0.5. A negative rate gives a
    // negative fraction.
    const auto offset = [](double rate) {
        return static_cast<float>(std::fmod(rate * Time::time(), 1.0));
    };
    renderer->materials()
        .at(materialIndex)
        ->SetVector(propID, {1, 1, offset(U_AnimationRate), offset(V_AnimationRate)});
}

}  // namespace gorath
