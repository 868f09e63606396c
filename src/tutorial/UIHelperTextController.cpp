/*
 * Shows one message at a time: Init clears the tweens of the previous message, resets text, colour
 * and position, and then starts a rise and a fade side by side.
 */
#include "tutorial/UIHelperTextController.h"

#include "base/math/Color.h"
#include "base/reflect/Fields.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gorath {

void UIHelperTextController::Describe(Fields<UIHelperTextController>& fields) {
    fields.Base<Component>();
    fields.Add("text", &UIHelperTextController::text);
}
GORATH_REGISTER(UIHelperTextController);

void UIHelperTextController::Awake() {
    rectTransform = GetComponent<LayoutRect>();
    text->color = Color::white.WithAlpha(0);
}

void UIHelperTextController::Init(const std::string& message, Vector3 position) {
    Tween::KillAll(text);
    Tween::KillAll(transform());
    text->text = message;
    text->color = Color::white;
    transform()->SetPosition(position);
    Tween::On(transform(), 2).LocalPosition({0, 50, 0}).Relative().Eased(Ease::BackOut);
    // The fade starts at 1.5 s and lasts 0.5 s, so it ends together with the 2 s rise.
    Tween::On(text, 0.5f).Alpha(0).Delay(1.5f);
}

}  // namespace gorath
