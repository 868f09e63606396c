#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class Material;
class Renderer;

/// Passes a number of an animator on to materials, as the offset of their texture.
class UVParameterControl : public Component {
public:
    static void Describe(Fields<UVParameterControl>& fields);

    /// `Both` writes nothing.
    GORATH_NAMED_MEMBER_ENUM(UVMode, U_Only, V_Only, Both);

protected:
    void Start() override;
    void Update() override;

    Ref<Animator> anim;
    std::string curveName;
    /// Those of its own object when empty.
    std::vector<Ref<Renderer>> meshRenderers;
    UVMode mode = UVMode::V_Only;
    /// The copy of its material that each renderer is given at the start, by the same index.
    std::vector<std::shared_ptr<Material>> dirtyMats;
};

}  // namespace gorath
