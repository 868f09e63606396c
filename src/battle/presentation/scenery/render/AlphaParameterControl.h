#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "base/reflect/Enum.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class Material;
class Renderer;

/// Passes a number of an animator on to materials, as it is or as the alpha of a colour.
///
/// There is no editor here to reset it in, so the template always names its animator.
class AlphaParameterControl : public Component {
public:
    static void Describe(Fields<AlphaParameterControl>& fields);

    GORATH_NAMED_MEMBER_ENUM(AlphaMode, Color, Float);

protected:
    /// Fills an empty list of renderers: those of its own object.
    virtual void CollectRenderers();
    /// Called once the renderers are known, before the start colour is read.
    virtual void PrepareMaterials() {}
    /// The material that renderer `index` is read from and written to.
    virtual std::shared_ptr<Material> MaterialAt(std::size_t index) const;
    /// Called at the start for each renderer whose material lacks the colour to be faded.
    virtual void OnColorMissing(const Renderer& /*renderer*/, const std::string& /*property*/) {}

    std::vector<Ref<Renderer>> _meshRenderers;
    /// The materials of its own that the skinned fader gives its renderers, by the same index.
    std::vector<std::shared_ptr<Material>> _dirtyMats;
    std::string _parameter = "_Color";

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<Animator> _animator;
    AlphaMode _alphaMode = AlphaMode::Color;
    std::string _curveName = "Alpha";
    /// Carried by the templates; it changes nothing.
    bool cacheMaterials = true;
    /// Writes the material that the renderer shares with others rather than a copy of its own.
    bool useSharedMaterial = false;
    ShaderProperty parameterInt = 0;
    Color startColor = Color::white;
    AnimatorId curveInt;
};

}  // namespace gorath
