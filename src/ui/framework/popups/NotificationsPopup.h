#pragma once

#include "ui/framework/popups/ConfirmationPopup.h"

namespace gorath {

/// Asks whether the game may send notifications.
class NotificationsPopup : public ConfirmationPopup {};

}  // namespace gorath
