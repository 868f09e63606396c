#include "ui/framework/mesh/UiMeshRenderer.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"

namespace gorath {

namespace {

void ChangeMaterials(const GameObject& object, ShaderProperty property, bool includeNested,
                     const Action<Material&>& change) {
    const auto hasProperty = [property](const auto& material) {
        return material && material->HasProperty(property);
    };
    Renderer* renderer = object.GetComponent<Renderer>();
    if (renderer && std::ranges::any_of(renderer->sharedMaterials(), hasProperty)) {
        for (const auto& material : renderer->materials()) {
            if (hasProperty(material)) change(*material);
        }
    }
    for (const GameObject* child : object.children()) {
        if (child->GetComponent<Panel>()) continue;
        if (includeNested || !child->GetComponent<ModelWidget>())
            ChangeMaterials(*child, property, includeNested, change);
    }
}

}  // namespace

GORATH_REGISTER(UiMeshRenderer);

void UiMeshRenderer::SetColor(ShaderProperty property, Color value, bool includeNested) {
    SetVector(property, {value.r, value.g, value.b, value.a}, includeNested);
}

void UiMeshRenderer::SetAlpha(ShaderProperty property, float value, bool includeNested) {
    ChangeMaterials(*gameObject(), property, includeNested, [=](Material& copy) {
        copy.SetColor(property, copy.GetColor(property).WithAlpha(value));
    });
}

void UiMeshRenderer::SetFloat(ShaderProperty property, float value, bool includeNested) {
    SetVector(property, {value}, includeNested);
}

void UiMeshRenderer::SetVector(ShaderProperty property, Vector4 value, bool includeNested) {
    ChangeMaterials(*gameObject(), property, includeNested,
                    [=](Material& copy) { copy.SetVector(property, value); });
}

}  // namespace gorath
