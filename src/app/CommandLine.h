#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/host/Window.h"
#include "foundation/config/Globals.h"

namespace gorath {

/// What the game was started with.
struct LaunchOptions {
    WindowOptions window{.title = "Gorath"};
    /// Empty: the user's usual folders.
    std::filesystem::path dataDir;
    Globals::ServerState environment = Globals::ServerState::LIVE;
    std::uint64_t seed = 0;
    std::string scene = "Load";
};

/// The options, or the code to exit with when help or a complaint has been printed instead.
std::variant<LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace gorath
