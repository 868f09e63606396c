#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Color.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialTokens.h"

namespace gorath {

class ScaleTween;
class SpriteWidget;
class Widget;

/// A rival's token with its cross and hearts, as the tutorial screens draw it. The parts are found
/// by name in a copy of the cell template: Glow, Token, Cross/Left, Cross/Right and Hearts, whose
/// first child is the template of a heart (Slot, Icon, Cross, and the optional Cross/Left and
/// Cross/Right strokes with a scale tween on Cross). The token is the template's own picture, the
/// same for every rival, and its tint dims it; there is no model per hero to draw or shade.
struct GorathTokenCell {
    /// The look of a crossed heart and of a dimmed token, unless a screen gives its own.
    static constexpr Color disabledTint{122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1};

    struct HeartGorathTokenCell {
        Ref<GameObject> root;
        Ref<SpriteWidget> heartSlot;
        Ref<SpriteWidget> heartIcon;
        /// Showing it shows the heart's cross.
        Ref<GameObject> crossUIWidget;
        Ref<SpriteWidget> leftCrosSprite;
        Ref<SpriteWidget> rightCrossSprite;
        Ref<ScaleTween> crossTweenScale;
    };

    /// Copies the cell template under `parent` with one heart per match against the rival.
    static GorathTokenCell Create(const GameObject& cellTemplate, GameObject& parent, int gorathID,
                                  int hearts);

    void SetHeart(int index, TutorialTokens::Heart state) const;
    void SetHearts(const std::vector<TutorialTokens::Heart>& states) const;
    /// Shows the cross over the whole token at that fill, 0 to 2 for both strokes.
    void SetCross(float strokes) const;
    /// Dimmed, or lit with its glow.
    void SetEnabled(bool enabled) const;

    int gorathID = 0;
    /// The tint of a crossed heart's icon.
    Color crossedTint = disabledTint;
    Ref<GameObject> root;
    Ref<GameObject> glowSprite;
    Ref<Widget> token;
    /// The cross over the whole token.
    Ref<GameObject> crossUIWidget;
    Ref<SpriteWidget> leftCrosSprite;
    Ref<SpriteWidget> rightCrossSprite;
    std::vector<HeartGorathTokenCell> tokenHearts;
};

}  // namespace gorath
