#pragma once

#include <string>

#include "gamedata/meta/MetaConstants.h"
#include "ui/framework/popups/ConfirmationPopup.h"

namespace gorath {

/// Asks before currency is spent that the player has just had to top up.
class ConfirmPurchasePopup : public ConfirmationPopup {
public:
    using UIModule::Show;
    void Show(const std::string& productName, int price, GameCurrencyConstants currency,
              PopupAction yesAction, PopupAction noAction);
};

}  // namespace gorath
