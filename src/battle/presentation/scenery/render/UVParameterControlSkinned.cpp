/*
 * Runs the base's offset update only while the animator is enabled, and adds a second name for the
 * renderer list.
 */
#include "battle/presentation/scenery/render/UVParameterControlSkinned.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(UVParameterControlSkinned);

void UVParameterControlSkinned::Describe(Fields<UVParameterControlSkinned>& fields) {
    fields.Base<UVParameterControl>();
    // Fills the same inherited list as the base's `meshRenderers`, not a separate one.
    fields.Add("renderers", &UVParameterControlSkinned::meshRenderers);
}

void UVParameterControlSkinned::Update() {
    if (anim && anim->enabled()) UVParameterControl::Update();
}

}  // namespace gorath
