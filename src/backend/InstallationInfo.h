#pragma once

#include <string>

namespace gorath::InstallationInfo {

/// Made on first use, and the same for as long as the preferences last.
std::string id();

}  // namespace gorath::InstallationInfo
