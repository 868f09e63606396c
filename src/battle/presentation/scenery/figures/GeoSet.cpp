/*
 * Builds a new material from a skin's entry and the wardrobe's defaults, then puts it on the
 * entry's renderer and switches that on.
 */
#include "battle/presentation/scenery/figures/GeoSet.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/figures/HeroPack.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Resources.h"

namespace gorath {

void GeoSet::Describe(Fields<GeoSet>& fields) {
    fields.Add("renderer", &GeoSet::renderer);
    fields.Add("mesh", &GeoSet::mesh);
    fields.Add("texturePath", &GeoSet::texturePath);
    fields.Add("shaderPath", &GeoSet::shaderPath);
    fields.Add("isTintable", &GeoSet::isTintable);
}

void GeoSet::Dress(const Wardrobe& wardrobe) {
    // The default is written into the entry itself, so dressing it again from another wardrobe
    // keeps the first one's shader.
    if (shaderPath.empty()) shaderPath = wardrobe.defaultShaderPath;
    // A path with "Core" anywhere in it, in that case, is loaded as a resource; any other is
    // looked up as a shader's name.
    const auto material = std::make_shared<Material>(shaderPath.find("Core") != std::string::npos
                                                         ? Resources::Load<Shader>(shaderPath)
                                                         : Shader::Find(shaderPath));
    material->name = wardrobe.materialName;
    material->SetMainTexture(HeroPack(wardrobe.hero).FindTexture(texturePath));
    // Read from the material still worn, so this must come before SetMaterial replaces it.
    material->SetColor("_SideColor", renderer->sharedMaterial()->GetColor("_SideColor"));
    material->SetColor("_ShadowColor", Color::white);
    material->SetColor("_FlashColor", Color::black);

    // An entry that has a mesh needs a MeshRenderer; without a mesh the renderer keeps its present
    // one.
    if (mesh) renderer.As<MeshRenderer>()->mesh = mesh;
    renderer->SetMaterial(material);
    renderer->SetEnabled(true);
}

}  // namespace gorath
