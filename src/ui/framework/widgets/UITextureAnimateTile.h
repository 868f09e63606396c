#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class TextureWidget;

/// Scrolls the texture of the widget beside it.
class UITextureAnimateTile : public Component {
public:
    static void Describe(Fields<UITextureAnimateTile>& fields);

    /// In tiles a second.
    float U_AnimationRate = 0;
    float V_AnimationRate = 0;

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<TextureWidget> uiTexture;
};

}  // namespace gorath
