#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialTokens.h"

namespace gorath {

class SpriteWidget;
class Widget;

/// A rival's token with its cross and hearts, as the tutorial screens draw it. The parts are found
/// by name in a copy of the cell template: Glow, Token, Cross/Left, Cross/Right and Hearts, whose
/// first child is the template of a heart (Slot, Icon, Cross).
struct TokenCellView {
    struct HeartView {
        Ref<GameObject> root;
        Ref<SpriteWidget> slot;
        Ref<SpriteWidget> icon;
        Ref<GameObject> cross;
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
    Ref<GameObject> root;
    Ref<GameObject> glow;
    Ref<Widget> token;
    Ref<GameObject> cross;
    Ref<SpriteWidget> leftStroke;
    Ref<SpriteWidget> rightStroke;
    std::vector<HeartView> hearts;
};

}  // namespace gorath
