/*
 * Registers a class that adds no members to ConfirmationPopup.
 */
#include "ui/framework/popups/NotificationsPopup.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(NotificationsPopup);

}  // namespace gorath
