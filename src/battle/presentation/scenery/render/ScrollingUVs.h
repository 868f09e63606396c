#pragma once

#include <string>

#include "engine/render/ShaderProperty.h"
#include "engine/scene/Component.h"

namespace gorath {

class Renderer;

/// Slides a texture of its renderer by the game's clock, so that all its kind keep in step.
class ScrollingUVs : public Component {
public:
    static void Describe(Fields<ScrollingUVs>& fields);

    int materialIndex = 0;
    float U_AnimationRate = 1;
    float V_AnimationRate = 0;
    /// Carried by the templates; the offset goes to `propertyName`.
    std::string textureName = "_MainTex";
    std::string propertyName = "_MainTex_ST";

private:
    void Start() override;
    void LateUpdate() override;

    ShaderProperty propID = 0;
    Ref<Renderer> renderer;
};

}  // namespace gorath
