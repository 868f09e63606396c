/*
 * Runs the popup in which the player types a name. Show sets the length range, the buttons on
 * offer and the starting text; from then on each change of the text goes through CheckLimit and
 * PositionCursor. Update watches the field's focus and starts or stops the blinking cursor, whose
 * pending step is held in blink. Confirm cleans the name once more, checks its length and has it
 * checked for profanity, and only a clean name reaches YesAction.
 */
#include "screens/popups/RenamePopup.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "base/text/Str.h"
#include "base/text/Utf8.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/popups/TypedText.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

// The time between two turns of the cursor, so a whole blink, on and off, takes one second.
constexpr float blinkSeconds = 0.5f;
/// From the end of the text to the middle of the cursor's bar. The cursor is a centred label of
/// its own, so at half the text's width alone its bar would stand over the last letter.
constexpr float cursorGap = 7;
const Color disabledCaption{0.6f, 0.6f, 0.6f};

// Converting a float outside int's range is undefined, so the limit is clamped first: -3 gives 0,
// 12.9 gives 12, and 1e12 gives the largest int. The clamp works in double because a float cannot
// hold that largest int exactly.
int ToLength(float limit) {
    return static_cast<int>(std::clamp<double>(limit, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void RenamePopup::Describe(Fields<RenamePopup>& fields) {
    fields.Base<FrontScreenPopup>();
    fields.Add("inputField", &RenamePopup::inputField);
    fields.Add("noLabel", &RenamePopup::noLabel);
    fields.Add("yesLabel", &RenamePopup::yesLabel);
    fields.Add("title", &RenamePopup::title);
    fields.Add("message", &RenamePopup::message);
    fields.Add("validation", &RenamePopup::validation);
    fields.Add("yesObject", &RenamePopup::yesObject);
    fields.Add("cursor", &RenamePopup::cursor);
    fields.Add("buttonLayouts", &RenamePopup::buttonLayouts);
    fields.Add("tweenPos", &RenamePopup::tweenPos);
}
GORATH_REGISTER(RenamePopup);

std::string RenamePopup::RemoveEmojis(const std::string& input) {
    return TypedText::RemoveEmojis(input);
}

int RenamePopup::minimum() const {
    return ToLength(_characterRange.x);
}

int RenamePopup::maximum() const {
    return ToLength(_characterRange.y);
}

void RenamePopup::Init() {
    FrontScreenPopup::Init();
    PointerListener::Of(*yesObject->gameObject())->SetClick([this] { Confirm(); });
    yesLabel->text = Strings::Get("RENAME_POPUP_OK");
    noLabel->text = Strings::Get("RENAME_POPUP_CANCEL");
    inputField->SetPlaceholder(Strings::Get("RENAME_POPUP_DEFAULT_EMPTY"));
    title->text = Strings::Get("RENAME_POPUP_TITLE");
    inputField->onChange.Connect(this, [this] {
        CheckLimit();
        PositionCursor();
    });
    // Spaces at the ends are cut only on submit, not while typing, where a space may be the start
    // of another word. The length is then judged again, as trimming can shorten the name.
    inputField->onSubmit.Connect(this, [this] {
        inputField->SetText(Str::Trim(inputField->text()));
        CheckLimit();
    });
}

void RenamePopup::Show(const std::string& originalName, Vector2 characterRanges,
                       AcceptAction yesAction, PopupAction hideAction) {
    FrontScreenPopup::Show(std::move(hideAction));
    // Both buttons are hidden first; the layout further down gets just the ones this call offers.
    yesObject->gameObject()->SetActive(false);
    hideObject->SetActive(false);

    // Has to be set before minimum() and maximum() are used below, as both read it.
    _characterRange = characterRanges;
    inputField->characterLimit = maximum();
    YesAction = std::move(yesAction);
    message->text = Format(Strings::Get("RENAME_POPUP_MESSAGE"), minimum(), maximum());
    validation->text.clear();
    inputField->SetText(originalName);

    inputField->SetFocused(true);
    // With a minimum of 3, "Al" leaves only OK, while "Alma" brings Cancel as well. The test for
    // an empty name matters when the minimum is 0, since 0 is not less than 0. The std::cmp
    // functions compare by value even if the length is unsigned and the limit signed.
    onlyOnebtn = std::cmp_less(Utf8::Length(originalName), minimum()) || originalName.empty();
    if (onlyOnebtn) {
        buttonLayouts.Populate(std::vector{yesObject->gameObject()});
    } else {
        buttonLayouts.Populate(std::vector{hideObject, yesObject->gameObject()});
    }

    // Seen as changed, so that the focus check reports the real state at once.
    selected = !inputField->isFocused();
    Update();
}

void RenamePopup::OnBackPressed(bool removeFromStack) {
    // Without a name to go back to, the player has to choose one.
    FrontScreenPopup::OnBackPressed(removeFromStack && !onlyOnebtn);
}

void RenamePopup::Update() {
    // The focus is polled, and only a change is passed on; otherwise the blinking would start over
    // in every frame.
    if (inputField->isFocused() == selected) return;
    selected = inputField->isFocused();
    InputIsSelected(selected);
}

void RenamePopup::OnDisable() {
    // The exchange empties blink before the stop function runs, so the same step is not stopped
    // twice.
    SafeInvoke(std::exchange(blink, nullptr), false);
}

void RenamePopup::CheckLimit() {
    // Emoji go first, so that the length counted is that of the text that stays. With a range of 3
    // to 12, both 3 and 12 characters enable OK, while 2 or 13 turn it off and grey its caption.
    inputField->SetText(RemoveEmojis(inputField->text()));
    const auto length = Utf8::Length(inputField->text());
    const bool fits =
        std::cmp_greater_equal(length, minimum()) && std::cmp_less_equal(length, maximum());
    yesObject->SetInteractable(fits);
    yesLabel->color = fits ? Color::white : disabledCaption;
}

void RenamePopup::PositionCursor() {
    // The label is centred, so the end of the text is half its width to the right. An empty field
    // shows its placeholder in the label; the cursor then waits at its start rather than in the
    // middle of its letters.
    const float halfWidth = inputField->label->printedSize().x / 2;
    // Only x is replaced; the height and depth set in the layout stay. A label 100 wide puts the
    // cursor at 57 after typed text, and at -57 before a placeholder of that width. With nothing
    // printed it stands at 0.
    Vector3 place = cursor->transform()->localPosition();
    if (halfWidth <= 0) {
        place.x = 0;
    } else {
        place.x = inputField->text().empty() ? -halfWidth - cursorGap : halfWidth + cursorGap;
    }
    cursor->transform()->SetLocalPosition(place);
}

void RenamePopup::cursorAction(bool on) {
    cursor->gameObject()->SetActive(on);
    // Each call schedules the next with the opposite state and keeps its stop function in blink.
    // The chain has no end of its own: it runs until InputIsSelected or OnDisable stops it.
    blink = ExtensionMethods::Delay(this, blinkSeconds, [this, on] { cursorAction(!on); });
}

void RenamePopup::InputIsSelected(bool isSelected) {
    // A pending step has to go before a new chain starts, or two of them would switch the cursor
    // against each other. On losing focus it would also bring the hidden cursor back.
    SafeInvoke(std::exchange(blink, nullptr), false);
    if (!isSelected) {
        cursor->gameObject()->SetActive(false);
        return;
    }
    CheckLimit();
    PositionCursor();
    cursorAction(true);
}

void RenamePopup::Confirm() {
    // OK may have been enabled by spaces that are cut here: with a minimum of 3, " Al " counts 4
    // while typed but 2 now, and the player gets the message instead. The maximum needs no second
    // look, as cutting only shortens the text.
    inputField->SetText(Str::Trim(RemoveEmojis(inputField->text())));
    if (std::cmp_less(Utf8::Length(inputField->text()), minimum())) {
        validation->text =
            Format(Strings::Get("RENAME_POPUP_VALIDATE_NAME_VALIDATE"), minimum(), maximum());
        return;
    }

    // Raised before the check starts, as the callback is what lowers it again.
    UIController::instance()->otherPopupManager->ActivateBlocker(true, false, false);
    GameData::current()->Profanity.CheckProfanity(
        inputField->text(), [self = Ref(this)](const std::string& text, bool clean) {
            // Lowered before the test of self, so that the blocker does not stay up when the popup
            // is gone by the time the answer comes.
            UIController::instance()->otherPopupManager->ActivateBlocker(false);
            if (!self) return;
            // The checker's version of the text replaces the typed one whatever the verdict, and
            // it is what YesAction gets from the field.
            self->inputField->SetText(text);
            if (clean) {
                SafeInvoke(self->YesAction, self->CloseOperation(), self->inputField->text());
            } else {
                self->validation->text = Strings::Get("RENAME_POPUP_VALIDATE_PROFANITY");
            }
        });
}

}  // namespace gorath
