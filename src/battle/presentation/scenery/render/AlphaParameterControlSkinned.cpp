/*
 * Adapts the base fader so that it works on material copies made at the start. The base's Start
 * calls CollectRenderers if the list is empty, then PrepareMaterials, and after that reads and
 * writes through MaterialAt.
 */
#include "battle/presentation/scenery/render/AlphaParameterControlSkinned.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(AlphaParameterControlSkinned);

void AlphaParameterControlSkinned::Describe(Fields<AlphaParameterControlSkinned>& fields) {
    fields.Base<AlphaParameterControl>();
    // A second name for the base's own list, not a separate one.
    fields.Add("renderers", &AlphaParameterControlSkinned::_meshRenderers);
}

void AlphaParameterControlSkinned::CollectRenderers() {
    if (const Ref<Renderer> own = GetComponent<Renderer>()) _meshRenderers.push_back(own);
}

void AlphaParameterControlSkinned::PrepareMaterials() {
    // One copy is pushed per renderer, in order, so that MaterialAt can use the renderer's index
    // unchecked. Two renderers that shared a material end up with two copies.
    _dirtyMats.clear();
    for (Renderer* renderer : _meshRenderers) {
        const std::shared_ptr<Material> copy = renderer->sharedMaterial()->Clone();
        renderer->SetMaterial(copy);
        _dirtyMats.push_back(copy);
    }
}

std::shared_ptr<Material> AlphaParameterControlSkinned::MaterialAt(std::size_t index) const {
    return _dirtyMats[index];
}

void AlphaParameterControlSkinned::OnColorMissing(const Renderer& renderer,
                                                  const std::string& property) {
    // Called in colour mode only; the start colour then keeps the value it had.
    Log::Error(renderer.name() + " does not have material property '" + property + "'");
}

}  // namespace gorath
