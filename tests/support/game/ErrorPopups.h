#pragma once

#include <string>

#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "service/DownloadResult.h"
#include "ui/framework/popups/OkPopup.h"

namespace gorath {

/// Chains every validator, as the menus do, with one action for all.
inline void ValidateAll(const DownloadResult& result, const Action<>& action = {}) {
    result.ValidateFailure(action)
        .ValidateTimeOut(action)
        .ValidateCouldNotConnect(action)
        .ValidateUpdateTheApp()
        .ValidateServerRunningOldVersion(action)
        .ValidateUnusedNewUser(action);
}

/// The text of a part of the popup that is showing; empty when there is none.
inline std::string PopupText(const std::string& part) {
    const Ref<OkPopup> popup = FindComponent<OkPopup>();
    if (!popup) return "";
    return popup->transform()->FindDescendant(part)->gameObject()->GetComponent<Label>()->text;
}

}  // namespace gorath
