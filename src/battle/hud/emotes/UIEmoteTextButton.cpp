/*
 * Passes a click on an emote button to the callback given in Init, along with the button itself so
 * that the receiver can read its id; without a callback a click does nothing.
 */
#include "battle/hud/emotes/UIEmoteTextButton.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace gorath {

void UIEmoteTextButton::Describe(Fields<UIEmoteTextButton>& fields) {
    fields.Base<Component>();
    fields.Add("id", &UIEmoteTextButton::id);
    fields.Add("isSmiley", &UIEmoteTextButton::isSmiley);
    fields.Add("label", &UIEmoteTextButton::label);
    fields.Add("image", &UIEmoteTextButton::image);
}
GORATH_REGISTER(UIEmoteTextButton);

void UIEmoteTextButton::OnPointerClick(const PointerEvent&) {
    if (clickCallback) clickCallback(*this);
}

}  // namespace gorath
