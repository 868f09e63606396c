/*
 * Offers an operation that picks one of two stored colours by a flag and writes it to the
 * renderer's material under a configurable parameter name.
 */
#include "battle/presentation/scenery/render/SetRendererColor.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(SetRendererColor);

void SetRendererColor::Describe(Fields<SetRendererColor>& fields) {
    fields.Base<Component>();
    fields.Add("localColor", &SetRendererColor::localColor);
    fields.Add("remoteColor", &SetRendererColor::remoteColor);
    fields.Add("colorParamName", &SetRendererColor::colorParamName);
    fields.Operation("SetColor", &SetRendererColor::SetColor);
}

void SetRendererColor::SetColor(bool isLocal) {
    // The material keeps its own colour until the first call. Both colours and the name are read
    // at that moment, so changing them later shows only after another call.
    GetComponent<Renderer>()->material()->SetColor(colorParamName,
                                                   isLocal ? localColor : remoteColor);
}

}  // namespace gorath
