#pragma once

#include <string>

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace gorath {

class Label;
class SpriteWidget;

/// The hero selection's confirm button: "select", a price, or why the skin cannot be bought yet.
class UIPurchaseButtonController : public Component {
public:
    static void Describe(Fields<UIPurchaseButtonController>& fields);

    /// Shows the button with that text, with or without the token icon, on that face.
    void Show(const std::string& text, bool showToken, const std::string& buttonSprite,
              Color tint = Color::white);
    void Hide();

    Ref<Label> label;
    Ref<GameObject> tokenIcon;
    Ref<SpriteWidget> face;
    /// The faces, named as the screen asks for them.
    std::string selectSprite = "kit/button_secondary";
    std::string buySprite = "kit/button";
};

}  // namespace gorath
