/*
 * Works out the texture's offset afresh from the clock in each late update, so no rounding errors
 * add up from frame to frame.
 */
#include "ui/framework/widgets/UITextureAnimateTile.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/TextureWidget.h"

namespace gorath {

void UITextureAnimateTile::Describe(Fields<UITextureAnimateTile>& fields) {
    fields.Base<Component>();
    fields.Add("U_AnimationRate", &UITextureAnimateTile::U_AnimationRate);
    fields.Add("V_AnimationRate", &UITextureAnimateTile::V_AnimationRate);
}
GORATH_REGISTER(UITextureAnimateTile);

void UITextureAnimateTile::Awake() {
    uiTexture = GetComponent<TextureWidget>();
}

void UITextureAnimateTile::LateUpdate() {
    Rect& uv = uiTexture->uvRect;
    // Keeps the fraction of a tile: a rate of 0.25 at time 10 gives 2.5, which becomes 0.5. A
    // negative rate gives -0.5.
    uv.x = static_cast<float>(std::fmod(U_AnimationRate * Time::time(), 1));
    uv.y = static_cast<float>(std::fmod(V_AnimationRate * Time::time(), 1));
}

}  // namespace gorath
