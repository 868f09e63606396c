/*
 * Enables a renderer on entering an animator state and disables it on leaving. Before the first
 * entry the renderer is left as it was.
 */
#include "battle/presentation/scenery/render/AnimBHToggleRenderer.h"

#include "base/reflect/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(AnimBHToggleRenderer);

void AnimBHToggleRenderer::OnStateEnter(Animator& /*animator*/) {
    if (rendererToToggle) rendererToToggle->SetEnabled(true);
}

void AnimBHToggleRenderer::OnStateExit(Animator& /*animator*/) {
    if (rendererToToggle) rendererToToggle->SetEnabled(false);
}

}  // namespace gorath
