#pragma once

#include <string>

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "gamedata/meta/MetaConstants.h"

namespace gorath {

class Label;
class SpriteWidget;

/// The hero selection's confirm button: "select", a price with its currency's icon, or why the skin
/// cannot be bought yet.
/// It slides in from `offset` below its place and back out again.
class UIPurchaseButtonController : public Component {
public:
    static void Describe(Fields<UIPurchaseButtonController>& fields);

    /// Sets the text, the token icon and the face, and slides the button in unless it is shown.
    void Show(const std::string& text, bool showToken, const std::string& buttonSprite,
              Color tint = Color::white);
    void Hide();
    void OnClick();
    /// Puts the icon of `currency` on the token icon, so that a price in any currency shows its
    /// coin.
    void SetCurrency(GameCurrencyConstants currency);

    Ref<Label> label;
    Ref<GameObject> tokenIcon;
    Ref<SpriteWidget> face;
    /// The faces, named as the screen asks for them.
    std::string selectSprite = "kit/button_secondary";
    std::string buySprite = "kit/button";
    Vector3 offset{0, -200, 0};
    bool isShown = false;

private:
    void Awake() override;

    Vector3 defaultPosition;
};

}  // namespace gorath
