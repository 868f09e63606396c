#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Color.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialTokens.h"

namespace gorath {

class ScaleTween;
class SpriteWidget;
class UiMeshRenderer;
class Widget;

/// A rival's token with its cross and hearts, as the tutorial screens draw it. The parts are found
/// by name in a copy of the cell template: Glow, Token, Cross/Left, Cross/Right and Hearts, whose
/// first child is the template of a heart (Slot, Icon, Cross, and the optional Cross/Left and
/// Cross/Right strokes with a scale tween on Cross). A Token that is a mesh widget with a Holder
/// below it draws the rival's own token model, whose shader intensity drains it when dimmed;
/// otherwise the token is the template's own picture, and its tint alone dims it.
struct GorathTokenCell {
    /// The look of a crossed heart and of a dimmed token, unless a screen gives its own.
    static constexpr Color disabledTint{122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1};

    struct HeartGorathTokenCell {
        /// The rival whose heart this is.
        int gorathID = 0;
        Ref<GameObject> root;
        Ref<SpriteWidget> heartSlot;
        Ref<SpriteWidget> heartIcon;
        /// Showing it shows the heart's cross.
        Ref<GameObject> crossUIWidget;
        Ref<SpriteWidget> leftCrosSprite;
        Ref<SpriteWidget> rightCrossSprite;
        Ref<ScaleTween> crossTweenScale;
        /// Grows the icon in, when the template gives the icon a scale tween.
        Ref<ScaleTween> heartTweenScale;
    };

    /// Copies the cell template under `parent` with one heart per match against the rival, and the
    /// rival's token model from `tokenModels`, by hero id, when there is one.
    static GorathTokenCell Create(const GameObject& cellTemplate, GameObject& parent, int gorathID,
                                  int hearts, const std::vector<Ref<GameObject>>& tokenModels = {});

    void SetHeart(int index, TutorialTokens::Heart state) const;
    void SetHearts(const std::vector<TutorialTokens::Heart>& states) const;
    /// Shows the cross over the whole token at that fill, 0 to 2 for both strokes.
    void SetCross(float strokes) const;
    /// Dimmed, or lit with its glow.
    void SetEnabled(bool enabled) const;
    /// How much of the token model's colour is drained, 0 to 1; nothing for a picture.
    void SetIntensity(float intensity) const;

    int gorathID = 0;
    /// The tint of a crossed heart's icon.
    Color crossedTint = disabledTint;
    Ref<GameObject> root;
    Ref<GameObject> glowSprite;
    Ref<Widget> token;
    /// The token as a model: the widget that draws it, and where it hangs.
    Ref<UiMeshRenderer> uiMeshRenderer;
    Ref<GameObject> modelHolder;
    /// The token models by hero id, as the cell was made with them.
    std::vector<Ref<GameObject>> gorathTokenModels;
    /// The cross over the whole token, and the tween that scales it down onto the token.
    Ref<GameObject> crossUIWidget;
    Ref<ScaleTween> crossTweenScale;
    Ref<SpriteWidget> leftCrosSprite;
    Ref<SpriteWidget> rightCrossSprite;
    std::vector<HeartGorathTokenCell> tokenHearts;
};

}  // namespace gorath
