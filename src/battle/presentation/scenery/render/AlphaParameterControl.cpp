#include "battle/presentation/scenery/render/AlphaParameterControl.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(AlphaParameterControl);

void AlphaParameterControl::Describe(Fields<AlphaParameterControl>& fields) {
    fields.Base<Component>();
    fields.Add("_animator", &AlphaParameterControl::_animator);
    fields.Add("_meshRenderers", &AlphaParameterControl::_meshRenderers);
    fields.Add("_parameter", &AlphaParameterControl::_parameter);
    fields.Add("_alphaMode", &AlphaParameterControl::_alphaMode);
    fields.Add("_curveName", &AlphaParameterControl::_curveName);
    fields.Add("cacheMaterials", &AlphaParameterControl::cacheMaterials);
    fields.Add("useSharedMaterial", &AlphaParameterControl::useSharedMaterial);
    fields.Add("startColor", &AlphaParameterControl::startColor);
}

void AlphaParameterControl::Awake() {
    if (!_animator) {
        Log::Error("Missing Animator assignment on this GameObject: " + name());
        SetEnabled(false);
    }
    parameterInt = ShaderProperty(_parameter);
    curveInt = AnimatorId(_curveName);
}

// Every renderer of its own object, and not its meshes alone: the units' faders also fade sprites.
void AlphaParameterControl::CollectRenderers() {
    _meshRenderers = GetComponents<Renderer>();
}

void AlphaParameterControl::Start() {
    if (_meshRenderers.empty()) CollectRenderers();
    PrepareMaterials();
    if (_alphaMode != AlphaMode::Color) return;
    for (std::size_t i = 0; i < _meshRenderers.size(); ++i) {
        // The material to be written is the one looked at, so that a fader of the shared material
        // does not give its renderer a copy of its own merely by reading.
        const std::shared_ptr<Material> material = MaterialAt(i);
        if (material->HasProperty(parameterInt)) {
            startColor = material->GetColor(parameterInt);
        } else {
            OnColorMissing(*_meshRenderers[i], _parameter);
        }
    }
}

void AlphaParameterControl::Update() {
    if (!_animator->enabled()) return;
    const float value = _animator->GetFloat(curveInt);
    for (std::size_t i = 0; i < _meshRenderers.size(); ++i) {
        switch (_alphaMode) {
            case AlphaMode::Float: MaterialAt(i)->SetFloat(parameterInt, value); continue;
            case AlphaMode::Color:
                MaterialAt(i)->SetColor(parameterInt, startColor.WithAlpha(value));
                continue;
        }
        // A number that names no mode, read from the content.
        Log::Error("No Default AlphaMode selected.");
    }
}

std::shared_ptr<Material> AlphaParameterControl::MaterialAt(std::size_t index) const {
    Renderer& renderer = *_meshRenderers[index];
    return useSharedMaterial ? renderer.sharedMaterial() : renderer.material();
}

}  // namespace gorath
