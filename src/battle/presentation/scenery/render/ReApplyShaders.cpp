/*
 * Registers three lists with the reflection layer and the component under its own name. It
 * overrides no start or update step, so the listed shader names reach no material from here.
 */
#include "battle/presentation/scenery/render/ReApplyShaders.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(ReApplyShaders);

void ReApplyShaders::Describe(Fields<ReApplyShaders>& fields) {
    fields.Base<Component>();
    fields.Add("renderers", &ReApplyShaders::renderers);
    fields.Add("materials", &ReApplyShaders::materials);
    fields.Add("shaders", &ReApplyShaders::shaders);
}

}  // namespace gorath
