#pragma once

#include <string>

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class Label;
class SpriteWidget;

/// The hero selection's confirm button: "select", a price (with the token icon when it is in
/// tokens), or why the skin cannot be bought yet.
/// It slides in from `offset` below its place and back out again.
class UIPurchaseButtonController : public Component {
public:
    static void Describe(Fields<UIPurchaseButtonController>& fields);

    /// Sets the text, the token icon and the face, and slides the button in unless it is shown.
    void Show(const std::string& text, bool showToken, const std::string& buttonSprite,
              Color tint = Color::white);
    void Hide();
    void OnClick();

    Ref<Label> label;
    Ref<SpriteWidget> spriteButtonBackground;
    /// The token icon beside a price in tokens.
    Ref<SpriteWidget> spriteCurrency;
    /// The kit's faces for the two the screen asks for: "blue_base" (select) and "btn_play" (buy).
    std::string selectSprite = "kit/button_secondary";
    std::string buySprite = "kit/button";
    Vector3 offset{0, -200, 0};
    bool isShown = false;

private:
    void Awake() override;

    Vector3 defaultPosition;
};

}  // namespace gorath
