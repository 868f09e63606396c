/*
 * Turns typed characters and the keys Backspace and Enter into edits of a string and shows the
 * result in a label. Edits pass through SetText, which filters, stores, refreshes the label and
 * then raises the change event. Focus decides whether Update reads the keyboard.
 */
#include "engine/widgets/InputField.h"

#include "base/reflect/Fields.h"
#include "base/text/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerRouter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"

namespace gorath {

void InputField::Describe(Fields<InputField>& fields) {
    fields.Base<Component>();
    fields.Add("label", &InputField::label);
    fields.Add("text", &InputField::value);
    fields.Add("placeholder", &InputField::placeholder);
    fields.Add("placeholderColor", &InputField::placeholderColor);
    fields.Add("characterLimit", &InputField::characterLimit);
}
GORATH_REGISTER(InputField);

void InputField::SetText(std::string_view text) {
    std::u32string letters = Utf8::Decode(text);
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == 0x7F; });
    // The limit counts decoded code points, not bytes.
    if (characterLimit > 0 && std::ssize(letters) > characterLimit) letters.resize(characterLimit);

    std::string accepted = Utf8::Encode(letters);
    // Compares the filtered text, so typing into a full field raises no event, and a handler that
    // sets the same text again doesn't recurse.
    if (accepted == value) return;
    value = std::move(accepted);
    Refresh();
    onChange();
}

void InputField::SetPlaceholder(std::string text) {
    placeholder = std::move(text);
    Refresh();
}

void InputField::SetFocused(bool focused) {
    hasFocus = focused;
    Refresh();
}

void InputField::Awake() {
    TouchArea::Of(*gameObject());
    PointerRouter::current().pressChanged.Connect(this, &InputField::OnPressAnywhere);
    Refresh();
}

void InputField::Update() {
    if (!hasFocus) return;
    if (!Input::typedText().empty()) SetText(value + Input::typedText());
    if (Input::GetKeyDown(Key::Backspace) && !value.empty()) {
        // Works in characters, as dropping one byte could split a UTF-8 sequence.
        SetText(Utf8::Substring(value, 0, Utf8::Length(value) - 1));
    }
    if (Input::GetKeyDown(Key::Enter)) {
        // Focus ends before the event, so a handler may take it back.
        SetFocused(false);
        onSubmit();
    }
}

void InputField::OnPressAnywhere(GameObject* pressed, bool isDown) {
    if (isDown && !(pressed && pressed->transform()->IsChildOf(transform()))) SetFocused(false);
}

void InputField::Refresh() {
    if (!label) return;
    const bool showsPlaceholder = value.empty();
    label->markup = false;
    label->text = showsPlaceholder ? placeholder : value;
    // A held `textColor` also marks that the placeholder colour is on. Without that test a second
    // refresh would save the placeholder colour as the label's own.
    if (showsPlaceholder && !textColor) textColor = std::exchange(label->color, placeholderColor);
    if (!showsPlaceholder && textColor) label->color = *std::exchange(textColor, std::nullopt);
}

}  // namespace gorath
