#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Turns the hue of its renderer's shared material.
class HueShaderHelper : public Component {
public:
    static void Describe(Fields<HueShaderHelper>& fields);

    void SetHue(float degrees);

    float hue = 0;
};

}  // namespace gorath
