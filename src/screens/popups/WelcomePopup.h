#pragma once

#include "ui/framework/popups/PopupWithCloseButton.h"

namespace gorath {

class Label;

/// What is new since the last update: a headline and two blocks beside each other.
class WelcomePopup : public PopupWithCloseButton {
public:
    static void Describe(Fields<WelcomePopup>& fields);

    void Init() override;

private:
    Ref<Label> _popupTitle;
    Ref<Label> _topTitleLabel;
    Ref<Label> _topTextLabel;
    Ref<Label> _leftTitleLabel;
    Ref<Label> _leftTextLabel;
    Ref<Label> _rightTitleLabel;
    Ref<Label> _rightTextLabel;
};

}  // namespace gorath
