#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace gorath {

class Material;
struct DrawCall;

/// Bends the label beside it, through a material whose shader reads "_Bend": the amount, and the
/// label's offset from the camera in interface units.
class UIBenderController : public Component {
public:
    static void Describe(Fields<UIBenderController>& fields);

    float bend = 0;
    std::shared_ptr<Material> bendMaterial;

private:
    void Start() override;
    void Bend(const DrawCall& call);

    Ref<Transform> rootTransform;
    Ref<Transform> cameraTransform;
};

}  // namespace gorath
