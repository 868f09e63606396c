#include "ui/framework/mesh/UiMeshRenderer.h"

#include <algorithm>
#include <optional>

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"

namespace gorath {

namespace {

/// Without a property, it changes them all.
void ChangeMaterials(const GameObject& object, std::optional<ShaderProperty> property,
                     bool includeNested, const Action<Material&>& change) {
    const auto hasProperty = [property](const auto& material) {
        return material && (!property || material->HasProperty(*property));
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

void UiMeshRenderer::SetInt(ShaderProperty property, int value, bool includeNested) {
    SetFloat(property, static_cast<float>(value), includeNested);
}

void UiMeshRenderer::SetMatrix(ShaderProperty property, const Matrix4& value, bool includeNested) {
    ChangeMaterials(*gameObject(), property, includeNested,
                    [&](Material& copy) { copy.SetMatrix(property, value); });
}

void UiMeshRenderer::SetTexture(ShaderProperty property, const std::shared_ptr<Texture>& value,
                                bool includeNested) {
    ChangeMaterials(*gameObject(), property, includeNested,
                    [&](Material& copy) { copy.SetTexture(property, value); });
}

void UiMeshRenderer::SetTextureOffset(ShaderProperty property, Vector2 value, bool includeNested) {
    ChangeMaterials(*gameObject(), property, includeNested,
                    [&](Material& copy) { copy.SetTextureOffset(property, value); });
}

void UiMeshRenderer::SetTextureScale(ShaderProperty property, Vector2 value, bool includeNested) {
    ChangeMaterials(*gameObject(), property, includeNested,
                    [&](Material& copy) { copy.SetTextureScale(property, value); });
}

void UiMeshRenderer::SetOverrideTag(const std::string& tag, const std::string& value,
                                    bool includeNested) {
    ChangeMaterials(*gameObject(), std::nullopt, includeNested,
                    [&](Material& copy) { copy.SetOverrideTag(tag, value); });
}

}  // namespace gorath
