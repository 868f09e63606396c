#include "ui/framework/popups/QuitPopup.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/World.h"
#include "foundation/text/Strings.h"

namespace gorath {

GORATH_REGISTER(QuitPopup);

void QuitPopup::Show(PopupAction noAction) {
    const auto quit = [](Action<> close) {
        World::current().RequestQuit();
        close();
    };
    // The two button keys hold the opposite of what their names say.
    ConfirmationPopup::Show(Strings::Get("QUIT_POPUP_TITLE"),
                            Strings::Get("QUIT_POPUP_DESCRIPTION"),
                            Strings::Get("CANCEL_PURCHASE_BUTTON"),
                            Strings::Get("CONFIRM_PURCHASE_BUTTON"), quit, std::move(noAction));
}

}  // namespace gorath
