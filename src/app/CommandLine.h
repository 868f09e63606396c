#pragma once

#include <variant>

#include "app/Launch.h"

namespace gorath {

/// The options, or the code to exit with when help or a complaint has been printed instead.
std::variant<LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace gorath
