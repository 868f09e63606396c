#pragma once

#include <string>

#include "base/Action.h"

/// The user's web browser.
namespace gorath::Browser {

/// Opens only web addresses, and only when the game has a window on a desktop. When the page
/// cannot be shown, `failed` runs on the main thread at the start of a later frame, so that the
/// player can be told; a browser that is found and started counts as shown.
void OpenURL(const std::string& url, Action<> failed = {});
/// The address last asked for, opened or not.
const std::string& lastURL();

}  // namespace gorath::Browser
