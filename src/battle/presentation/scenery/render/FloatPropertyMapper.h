#pragma once

#include <memory>
#include <string>

#include "engine/render/ShaderProperty.h"
#include "engine/scene/Component.h"

namespace gorath {

class Material;

/// Lets a clip drive a number of a canvas graphic's material, by way of `animValue`.
class FloatPropertyMapper : public Component {
public:
    static void Describe(Fields<FloatPropertyMapper>& fields);

    std::string propertyName;
    float animValue = 0;

private:
    void Start() override;
    void Update() override;

    /// Carried by the templates; the graphic's own material is the one copied.
    std::shared_ptr<Material> mat;
    ShaderProperty propertyInt = 0;
    std::shared_ptr<Material> runtTimeMat;
};

}  // namespace gorath
