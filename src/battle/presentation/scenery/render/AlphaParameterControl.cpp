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
    fields.Add("_curveName", &AlphaParameterControl::_curveName);
    fields.Add("_meshRenderers", &AlphaParameterControl::_meshRenderers);
    fields.Add("_parameter", &AlphaParameterControl::_parameter);
    fields.Add("_alphaMode", &AlphaParameterControl::_alphaMode);
    fields.Add("useSharedMaterial", &AlphaParameterControl::useSharedMaterial);
    fields.Add("cacheMaterials", &AlphaParameterControl::cacheMaterials);
}

void AlphaParameterControl::Awake() {
    if (_animator) return;
    Log::Error("Missing Animator assignment on this GameObject: " + name());
    SetEnabled(false);
}

void AlphaParameterControl::Start() {
    if (_meshRenderers.empty()) _meshRenderers = GetComponents<Renderer>();
    if (_alphaMode != AlphaMode::Color) return;
    for (Renderer* renderer : _meshRenderers) {
        const std::shared_ptr<Material> material = MaterialOf(*renderer);
        if (material->HasProperty(_parameter)) {
            startColor = material->GetColor(_parameter);
        } else {
            OnColorMissing(*renderer, _parameter);
        }
    }
}

void AlphaParameterControl::Update() {
    if (!_animator->enabled()) return;
    const float value = _animator->GetFloat(_curveName);
    for (Renderer* renderer : _meshRenderers) {
        switch (_alphaMode) {
            case AlphaMode::Float: MaterialOf(*renderer)->SetFloat(_parameter, value); break;
            case AlphaMode::Color:
                MaterialOf(*renderer)->SetColor(_parameter, startColor.WithAlpha(value));
                break;
            default: Log::Error("No Default AlphaMode selected.");
        }
    }
}

std::shared_ptr<Material> AlphaParameterControl::MaterialOf(Renderer& renderer) const {
    return useSharedMaterial ? renderer.sharedMaterial() : renderer.material();
}

}  // namespace gorath
