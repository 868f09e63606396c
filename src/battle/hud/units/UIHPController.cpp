/*
 * Shows one dot of health and its shield. The whole element slides through SetPosition, while the
 * farewell of RemoveEffect moves and tints the dot inside it, so the two motions don't disturb
 * each other.
 */
#include "battle/hud/units/UIHPController.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/SpriteWidget.h"

namespace gorath {

void UIHPController::Describe(Fields<UIHPController>& fields) {
    fields.Base<Component>();
    fields.Add("shield", &UIHPController::shield);
}
GORATH_REGISTER(UIHPController);

void UIHPController::Awake() {
    dot = GetComponentInChildren<SpriteWidget>();
}

void UIHPController::ToggleSprite(bool on) {
    // A running removal switches the dot off at its end, so a request to hide lets it play out,
    // whereas a request to show stops it.
    if (!on && removal.isRunning()) return;
    removal.Stop();
    dot->SetEnabled(on);
    if (!on) ToggleArmorSprite(false);
}

void UIHPController::ToggleArmorSprite(bool on) {
    shield->SetEnabled(on);
}

void UIHPController::SetColor(Color color) {
    dot->color = color;
}

void UIHPController::SetPosition(Vector3 position, bool isTween) {
    // A slide still under way would pull the element off its new position.
    Tween::KillAll(transform());
    if (!isTween) return transform()->SetLocalPosition(position);
    Tween::On(transform(), 0.3f).LocalPosition(position);
}

void UIHPController::RemoveEffect(float delay) {
    removal = StartTask(CoRemoveEffect(delay));
}

Task UIHPController::CoRemoveEffect(float delay) {
    co_await Seconds(delay);
    Tween::KillAll(dot);
    Tween::KillAll(dot->transform());
    dot->transform()->SetLocalPosition({});
    dot->transform()->SetLocalScale(Vector3::one);
    Tween::On(dot, 0.3f).Tint(Color::white.WithAlpha(0));
    Tween::On(dot->transform(), 0.3f).LocalPosition({0, -10, 0});
    // Matches the length of both tweens: with a delay of 1 the dot goes dark after 1.3 seconds.
    co_await Seconds(0.3f);
    dot->SetEnabled(false);
}

}  // namespace gorath
