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
/// Cross/Right strokes with a scale tween on Cross).
struct TokenCellView {
    /// The look of a crossed heart and of a dimmed token, unless a screen gives its own.
    static constexpr Color disabledTint{122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1};

    struct HeartView {
        Ref<GameObject> root;
        Ref<SpriteWidget> slot;
        Ref<SpriteWidget> icon;
        Ref<GameObject> cross;
        Ref<SpriteWidget> leftStroke;
        Ref<SpriteWidget> rightStroke;
        Ref<ScaleTween> crossTween;
    };

    /// Copies the cell template under `parent` with one heart per match against the rival.
    static TokenCellView Create(const GameObject& cellTemplate, GameObject& parent, int gorathID,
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
    Ref<GameObject> glow;
    Ref<Widget> token;
    Ref<GameObject> cross;
    Ref<SpriteWidget> leftStroke;
    Ref<SpriteWidget> rightStroke;
    std::vector<HeartView> hearts;
};

}  // namespace gorath
