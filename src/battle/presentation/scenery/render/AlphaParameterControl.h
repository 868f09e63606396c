#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "base/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class Material;
class Renderer;

/// Passes a number of an animator on to materials, as it is or as the alpha of a colour.
class AlphaParameterControl : public Component {
public:
    static void Describe(Fields<AlphaParameterControl>& fields);

    enum class AlphaMode { Color, Float };

protected:
    /// Those of its own object when empty.
    std::vector<Ref<Renderer>> _meshRenderers;

    /// Called at the start for each renderer whose material lacks the colour to be faded.
    virtual void OnColorMissing(const Renderer& /*renderer*/, const std::string& /*property*/) {}

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::shared_ptr<Material> MaterialOf(Renderer& renderer) const;

    Ref<Animator> _animator;
    std::string _curveName = "Alpha";
    std::string _parameter = "_Color";
    AlphaMode _alphaMode = AlphaMode::Color;
    bool useSharedMaterial = false;
    /// Carried by the templates; every renderer's material is its own copy either way.
    bool cacheMaterials = true;

    Color startColor = Color::white;
};
GORATH_ENUM(AlphaParameterControl::AlphaMode, Color, Float);

}  // namespace gorath
