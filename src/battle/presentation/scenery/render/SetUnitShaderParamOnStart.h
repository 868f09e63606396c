#pragma once

#include <string>

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace gorath {

/// Sets one colour of its renderer's material.
class SetUnitShaderParamOnStart : public Component {
public:
    static void Describe(Fields<SetUnitShaderParamOnStart>& fields);

private:
    void Start() override;

    std::string paramName;
    Color color = Color::white;
};

}  // namespace gorath
