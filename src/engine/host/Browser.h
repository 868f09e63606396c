#pragma once

#include <string>

/// The user's web browser.
namespace gorath::Browser {

/// Opens only web addresses, and only when the game has a window on a desktop.
void OpenURL(const std::string& url);
/// The address last asked for, opened or not.
const std::string& lastURL();

}  // namespace gorath::Browser
