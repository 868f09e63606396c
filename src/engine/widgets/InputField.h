#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Label;

/// One line of text that the user edits at its end. A press gives it the keyboard, and a press
/// anywhere else takes the keyboard away.
class InputField : public Component, public PressHandler {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& text() const { return value; }
    /// Drops control characters and whatever passes the limit.
    void SetText(std::string_view text);
    /// Shown while the field is empty, with the focus too: a field that takes the keyboard as it
    /// opens would otherwise never say what it is for.
    void SetPlaceholder(std::string text);

    bool isFocused() const { return hasFocus; }
    void SetFocused(bool focused);

    Ref<Label> label;
    Color placeholderColor = Color::gray;
    /// In characters; 0 for none.
    int characterLimit = 0;

    /// After any change, also one by code. A handler may set the text again.
    Event<> onChange;
    /// The user has pressed Enter, which also ends the focus.
    Event<> onSubmit;

private:
    void Awake() override;
    void OnDisable() override { SetFocused(false); }
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { SetFocused(true); }

    void OnPressAnywhere(GameObject* pressed, bool isDown);
    void Refresh();

    std::string value;
    std::string placeholder;
    /// The label's own colour, while it shows the placeholder.
    std::optional<Color> textColor;
    bool hasFocus = false;
};

}  // namespace gorath
