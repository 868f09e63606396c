#pragma once

#include <string>

#include "base/time/DateTime.h"
#include "foundation/flow/Delay.h"
#include "ui/framework/popups/OkPopup.h"

namespace gorath {

/// Tells the player that the service still counts a match of theirs as running, and counts down to
/// the moment they may start another. It answers itself once that moment has passed.
class GameInProgressPopup : public OkPopup {
public:
    /// "3 : 07" for 3 minutes and 7 seconds; a time already past reads "0 : 00".
    static std::string CountdownText(TimeSpan remaining);

    using UIModule::Show;
    /// The countdown follows the service's clock, not the device's.
    void Show(DateTime endTime, PopupAction hideAction, bool scaleIn, ModalState modalState);
    void Hide() override;

private:
    /// The wait of the current showing, kept so that a second showing replaces it: two waits would
    /// each close the popup, the second closing whatever the queue showed next.
    StopFunction countdown;
};

}  // namespace gorath
