/*
 * Gives each renderer its own copy of its material at the start, then each frame copies one
 * animator number into one axis of those copies' texture offset. Without an animator it logs an
 * error and switches itself off.
 */
#include "battle/presentation/scenery/render/UVParameterControl.h"

#include <memory>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(UVParameterControl);

void UVParameterControl::Describe(Fields<UVParameterControl>& fields) {
    fields.Base<Component>();
    fields.Add("anim", &UVParameterControl::anim);
    fields.Add("curveName", &UVParameterControl::curveName);
    fields.Add("meshRenderers", &UVParameterControl::meshRenderers);
    fields.Add("mode", &UVParameterControl::mode);
}

void UVParameterControl::Start() {
    if (meshRenderers.empty()) meshRenderers = GetComponents<Renderer>();
    dirtyMats.clear();
    for (Renderer* renderer : meshRenderers) {
        // Cloned because the shared material may be worn by other objects, whose textures would
        // otherwise slide too.
        const std::shared_ptr<Material> copy = renderer->sharedMaterial()->Clone();
        renderer->SetMaterial(copy);
        // Kept so that `Update` writes straight to the copies without going through the renderers.
        dirtyMats.push_back(copy);
    }
    if (anim) return;
    Log::Error("Missing Animator assignment on this UvController");
    SetEnabled(false);
}

void UVParameterControl::Update() {
    if (!anim || mode == UVMode::Both) return;
    for (const std::shared_ptr<Material>& material : dirtyMats) {
        // Read first so that the other axis survives: with `V_Only` and a number of 0.7, an offset
        // of (0.2, 0.3) becomes (0.2, 0.7).
        Vector2 offset = material->mainTextureOffset();
        (mode == UVMode::U_Only ? offset.x : offset.y) = anim->GetFloat(curveName);
        material->SetMainTextureOffset(offset);
    }
}

}  // namespace gorath
