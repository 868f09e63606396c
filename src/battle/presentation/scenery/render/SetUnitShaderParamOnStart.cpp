/*
 * Writes one configured colour to the renderer's material when the component starts.
 */
#include "battle/presentation/scenery/render/SetUnitShaderParamOnStart.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(SetUnitShaderParamOnStart);

void SetUnitShaderParamOnStart::Describe(Fields<SetUnitShaderParamOnStart>& fields) {
    fields.Base<Component>();
    fields.Add("paramName", &SetUnitShaderParamOnStart::paramName);
    fields.Add("color", &SetUnitShaderParamOnStart::color);
}

void SetUnitShaderParamOnStart::Start() {
    // Written once, so a later change to the field does not reach the material. The renderer must
    // be on this same object.
    GetComponent<Renderer>()->material()->SetColor(paramName, color);
}

}  // namespace gorath
