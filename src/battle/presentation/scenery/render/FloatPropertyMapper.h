#pragma once

#include <memory>
#include <string>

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

    std::shared_ptr<Material> runtTimeMat;
};

}  // namespace gorath
