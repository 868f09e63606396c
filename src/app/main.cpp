#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/World.h"
#include "foundation/config/BuildSettings.h"

namespace gorath {
namespace {

void Play(const LaunchOptions& options) {
    RequireScene(options.scene);
    if (!options.dataDir.empty()) UseDataDir(options.dataDir);
    World world(options.seed);
    // A bad setting stops the start before a window or the sound opens, so that its line is the
    // only one.
    BuildSettings::current();
    WindowHost host(world, options.window);
    Launch(options);
    host.Run();
}

}  // namespace
}  // namespace gorath

int main(int argc, char** argv) {
    const auto parsed = gorath::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    try {
        gorath::Play(std::get<gorath::LaunchOptions>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "gorath: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
