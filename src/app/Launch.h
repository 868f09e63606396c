#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "devtools/DevStartUpData.h"
#include "engine/host/Window.h"
#include "engine/room/protocol/HostAndPort.h"
#include "foundation/config/Globals.h"

namespace gorath {

/// What the game was started with.
struct LaunchOptions {
    // For the host.
    WindowOptions window{.title = "Gorath"};
    /// Empty: the user's usual folders.
    std::filesystem::path dataDir{};
    std::uint64_t seed = 0;

    Globals::ServerState environment = Globals::ServerState::LIVE;
    /// Without one, that of the build settings.
    std::optional<HostAndPort> relay{};
    std::string scene = "Load";

    DevStartUpData::DevStartUpMode start = DevStartUpData::DevStartUpMode::MainMenu;
    DevStartUpData::DevOpponent opponent = DevStartUpData::DevOpponent::None;
    /// Reference names, in any case; empty for no choice.
    std::string hero{};
    std::string enemyHero{};
    std::optional<float> difficulty{};
};

/// Throws a message for the player when the content lacks that scene.
void RequireScene(const std::string& name);

/// Keeps the user's files in `folder`; throws a message for the player when it cannot be written.
void UseDataDir(const std::filesystem::path& folder);

/// That of the options, else that of the build settings. Throws a message for the player that
/// names the file and key of a bad one.
HostAndPort RelayAddress(const LaunchOptions& options);

/// Starts the game in the current world, whatever hosts it. Throws for an unknown hero.
void Launch(const LaunchOptions& options);

}  // namespace gorath
