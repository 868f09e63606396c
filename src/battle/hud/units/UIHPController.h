#pragma once

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class SpriteWidget;

/// A point of health with a shield, for overlays that are made of widgets.
class UIHPController : public Component {
public:
    static void Describe(Fields<UIHPController>& fields);

    void ToggleSprite(bool on);
    void ToggleArmorSprite(bool on);
    void SetColor(Color color);
    void SetPosition(Vector3 position, bool isTween);
    /// The dot has no bounce nor shake: both are kept for the overlays that call them.
    void BounchEffect(float /*delay*/, Color /*color*/) {}
    void ShakeEffect() {}
    /// Lets the dot drop and fade.
    void RemoveEffect(float delay);

private:
    void Awake() override;
    Task CoRemoveEffect(float delay);

    Ref<SpriteWidget> shield;

    Ref<SpriteWidget> dot;
    TaskHandle removal;
};

}  // namespace gorath
