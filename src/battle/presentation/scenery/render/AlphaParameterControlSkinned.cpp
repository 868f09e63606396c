#include "battle/presentation/scenery/render/AlphaParameterControlSkinned.h"

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(AlphaParameterControlSkinned);

void AlphaParameterControlSkinned::Describe(Fields<AlphaParameterControlSkinned>& fields) {
    fields.Base<AlphaParameterControl>();
    fields.Add("renderers", &AlphaParameterControlSkinned::_meshRenderers);
}

void AlphaParameterControlSkinned::OnColorMissing(const Renderer& renderer,
                                                  const std::string& property) {
    Log::Error(renderer.name() + " does not have material property '" + property + "'");
}

}  // namespace gorath
