#include "screens/popups/GameInProgressPopup.h"

#include <memory>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "foundation/SafeInvoke.h"
#include "foundation/text/Strings.h"
#include "service/IServerAdapter.h"

namespace gorath {

GORATH_REGISTER(GameInProgressPopup);

std::string GameInProgressPopup::CountdownText(TimeSpan remaining) {
    // The close comes a frame after the time has passed; meanwhile a negative span would read as
    // "0 : 0-3".
    if (remaining < TimeSpan::Zero) remaining = TimeSpan::Zero;
    const int minutes = static_cast<int>(remaining.totalMinutes());
    const int seconds = remaining.seconds();
    return Format(seconds > 9 ? "{0} : {1}" : "{0} : 0{1}", minutes, seconds);
}

void GameInProgressPopup::Show(DateTime endTime, PopupAction hideAction, bool scaleIn,
                               ModalState modalState) {
    OkPopup::Show(Strings::Get("GAME_IN_PROGRESS_TITLE"), "", Strings::Get("POPUP_OK"),
                  std::move(hideAction), scaleIn, modalState);
    SafeInvoke(countdown, false);

    // Tested before the time is computed, so the close comes on the frame after the first
    // negative one, with that frame's text on screen.
    const auto remaining = std::make_shared<TimeSpan>(TimeSpan::MaxValue);
    countdown = ExtensionMethods::DelayUntilCondition(
        this, [remaining] { return *remaining < TimeSpan::Zero; },
        [this] {
            countdown = nullptr;
            HideWithAction();
        },
        [this, remaining, endTime] {
            *remaining = endTime - GameManager::instance()->Server->ServerTime();
            messageLabel->text =
                Format(Strings::Get("GAME_IN_PROGRESS_DESCRIPTION"), CountdownText(*remaining));
        });
}

void GameInProgressPopup::Hide() {
    SafeInvoke(std::exchange(countdown, nullptr), false);
    OkPopup::Hide();
}

}  // namespace gorath
