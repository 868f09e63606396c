#pragma once

#include <string>

#include "base/math/Vector2.h"
#include "foundation/flow/Delay.h"
#include "ui/framework/layout/ListOfGameObjectList.h"
#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class Button;
class InputField;
class Label;
class PositionTween;

/// Asks for the player's name. It keeps the text free of emoji and line breaks while it is typed,
/// holds it to the design data's lengths, draws its own blinking cursor, and checks the final name
/// against the profanity list before the caller gets it.
class RenamePopup : public FrontScreenPopup {
public:
    /// Gets the popup's close operation and the accepted name, and decides when to close.
    using AcceptAction = Action<Action<>, std::string>;

    static void Describe(Fields<RenamePopup>& fields);

    void Init() override;
    using UIModule::Show;
    /// `characterRanges` holds the shortest and the longest name, in characters. Without a valid
    /// name to go back to, only OK is offered, and the back key does nothing.
    void Show(const std::string& originalName, Vector2 characterRanges, AcceptAction yesAction,
              PopupAction hideAction);
    void OnBackPressed(bool removeFromStack) override;

    static std::string RemoveEmojis(const std::string& input);

    /// Cleans what has been typed, and lets OK be pressed only for a name of the right length.
    void CheckLimit();
    /// Puts the cursor after the last letter of the centred text.
    void PositionCursor();

private:
    void Update() override;
    void OnDisable() override;

    void Confirm();
    /// Shows or hides the cursor, and turns it the other way half a second later.
    void cursorAction(bool on);
    void InputIsSelected(bool isSelected);
    int minimum() const;
    int maximum() const;

    Ref<InputField> inputField;
    Ref<Label> noLabel;
    Ref<Label> yesLabel;
    Ref<Label> title;
    Ref<Label> message;
    Ref<Label> validation;
    Ref<Button> yesObject;
    Ref<Label> cursor;
    ListOfGameObjectList buttonLayouts;
    /// A template may give the popup a slide of its own; nothing here drives it.
    Ref<PositionTween> tweenPos;

    AcceptAction YesAction;
    StopFunction blink;
    bool selected = false;
    Vector2 _characterRange;
    bool onlyOnebtn = false;
};

}  // namespace gorath
