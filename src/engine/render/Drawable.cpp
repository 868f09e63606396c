/*
 * Enters a component in the current render scene when it is enabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderScene.h"

namespace gorath {

void Drawable::OnEnable() {
    RenderScene::current().Add(*this);
}

}  // namespace gorath
