/*
 * Fills one reusable box with a title, a body and a row of buttons, and reports how a dialog ends.
 * Init clears what was there and builds the buttons; a click comes back through OnButtonClick,
 * which closes the box and then hands the index to the opener. Close ends the dialog on all these
 * paths and wipes both handlers, so they have to be set after Init.
 */
#include "battle/hud/chrome/UIDialogBoxController.h"

#include <utility>

#include "base/Action.h"
#include "base/reflect/Fields.h"
#include "battle/hud/chrome/UIDialogButtonController.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace gorath {

void UIDialogBoxController::Describe(Fields<UIDialogBoxController>& fields) {
    fields.Base<Component>();
    fields.Add("textTitle", &UIDialogBoxController::textTitle);
    fields.Add("textBody", &UIDialogBoxController::textBody);
    fields.Add("buttonParent", &UIDialogBoxController::buttonParent);
    fields.Add("dialogButtonPrefab", &UIDialogBoxController::dialogButtonPrefab);
}
GORATH_REGISTER(UIDialogBoxController);

void UIDialogBoxController::Init(const std::string& title, const std::string& body,
                                 const std::vector<std::string>& buttonTexts) {
    Close();
    gameObject()->SetActive(true);
    textTitle->text = title;
    textBody->text = body;
    for (const std::string& text : buttonTexts) {
        const Ref<UIDialogButtonController> button = Instantiate(dialogButtonPrefab, buttonParent);
        Transform& placed = *button->transform();
        placed.SetLocalScale(Vector3::one);
        placed.SetLocalPosition(placed.localPosition().WithZ(0));
        button->OnButtonClick = [this](int index) { OnButtonClick(index); };
        // The list's size before the push is the index: two texts give 0 and 1.
        button->Init(text, int(buttons.size()));
        buttons.push_back(button);
    }
}

void UIDialogBoxController::OnButtonClick(int index) {
    // Closed first, so that the answer may open another dialog.
    const Action<int> answer = std::move(OnDialogButtonClick);
    // Close wipes OnDialogButtonClick, hence the move into a local beforehand.
    Close();
    if (answer) answer(index);
}

void UIDialogBoxController::Close() {
    // The list is emptied here, so the next dialog counts from 0 again.
    for (const auto& button : std::exchange(buttons, {})) {
        button->gameObject()->SetActive(false);
        Destroy(button->gameObject());
    }
    gameObject()->SetActive(false);
    OnDialogButtonClick = nullptr;
    // Cleared before the call, so a callback that calls Close again isn't run twice.
    if (const Action<> closed = std::exchange(OnClosed, nullptr)) closed();
}

}  // namespace gorath
