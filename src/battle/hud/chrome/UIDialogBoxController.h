#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Text;
class Transform;
class UIDialogButtonController;

/// The battle's dialog box. Any of its buttons closes it.
class UIDialogBoxController : public Component {
public:
    static void Describe(Fields<UIDialogBoxController>& fields);

    /// Opens it, in place of a dialog that is open.
    void Init(const std::string& title, const std::string& body,
              const std::vector<std::string>& buttonTexts);
    /// Closes it without any button.
    void Close();
    /// Whether a dialog is up, which the back key of the surrender button asks.
    bool isOpen() const { return gameObject()->activeSelf(); }

    // Both are set after `Init`, and hold for that dialog only.
    /// Gets the button's index.
    Action<int> OnDialogButtonClick;
    /// Called however the dialog ends: by a button, by `Close`, or by another dialog opened in its
    /// place. Whoever opened it learns so even when someone else has taken the box over.
    Action<> OnClosed;

private:
    void OnButtonClick(int index);

    Ref<Text> textTitle;
    Ref<Text> textBody;
    Ref<Transform> buttonParent;
    Ref<UIDialogButtonController> dialogButtonPrefab;

    std::vector<Ref<UIDialogButtonController>> buttons;
};

}  // namespace gorath
