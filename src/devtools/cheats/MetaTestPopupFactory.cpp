// The factory of the testers' popup, kept beside it.
#include <utility>

#include "devtools/cheats/MetaTestPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

void OtherPopUpManager::CreateMetaTestPopup(Action<> celebrate) {
    Get<MetaTestPopup>()->ShowFor(std::move(celebrate));
}

}  // namespace gorath
