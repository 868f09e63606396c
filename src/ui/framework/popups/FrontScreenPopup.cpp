/*
 * Registers a popup class that adds no fields to those of PopupWithCloseButton.
 */
#include "ui/framework/popups/FrontScreenPopup.h"

#include "base/reflect/Fields.h"

namespace gorath {

void FrontScreenPopup::Describe(Fields<FrontScreenPopup>& fields) {
    fields.Base<PopupWithCloseButton>();
}
GORATH_REGISTER(FrontScreenPopup);

}  // namespace gorath
