#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gorath {

class ScaleTween;
class SpriteWidget;
class UiMeshRenderer;

/// A rival's token with its cross and hearts, as the tutorial screens draw it. The cell only holds
/// its parts; the screens read them and animate them (`TokenCellLooks`).
class GorathTokenCell : public Component {
public:
    /// One heart of the rival, a match against it.
    struct HeartGorathTokenCell {
        static void Describe(Fields<HeartGorathTokenCell>& fields);

        /// The rival whose heart this is.
        int gorathID = 0;
        Ref<SpriteWidget> heartSlot;
        Ref<SpriteWidget> heartIcon;
        /// Grows the icon in, when the template gives the icon a scale tween.
        Ref<ScaleTween> heartTweenScale;
        Ref<ScaleTween> crossTweenScale;
        Ref<SpriteWidget> leftCrosSprite;
        Ref<SpriteWidget> rightCrossSprite;
        /// Showing it shows the heart's cross.
        Ref<GameObject> crossUIWidget;
    };

    static void Describe(Fields<GorathTokenCell>& fields);

    /// The widget that draws the token model into the interface; its tint dims the token.
    Ref<UiMeshRenderer> uiMeshRenderer;
    /// Where the token model hangs.
    Ref<GameObject> modelHolder;
    Ref<GameObject> glowSprite;
    /// The cross over the whole token, and the tween that scales it down onto the token.
    Ref<GameObject> crossUIWidget;
    Ref<ScaleTween> crossTweenScale;
    Ref<SpriteWidget> leftCrosSprite;
    Ref<SpriteWidget> rightCrossSprite;
    /// The rival the cell stands for.
    int gorathID = 0;
    std::vector<HeartGorathTokenCell> tokenHearts;
    /// The token models by hero id.
    std::vector<Ref<GameObject>> gorathTokenModels;
};

}  // namespace gorath
