#pragma once

#include "ui/framework/popups/PopupWithCloseButton.h"

namespace gorath {

/// Base of the main menu's own popups, which it tells from others by this class.
class FrontScreenPopup : public PopupWithCloseButton {
public:
    static void Describe(Fields<FrontScreenPopup>& fields);
};

}  // namespace gorath
