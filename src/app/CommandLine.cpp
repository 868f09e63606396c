#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "engine/host/ScreenSize.h"

namespace gorath {

namespace {

constexpr int usageError = 2;

void AddWindowOptions(CLI::App& app, WindowOptions& window) {
    const auto setSize = [&window](const std::string& text) {
        const auto size = ScreenSize::Parse(text);
        if (!size) throw CLI::ValidationError("--size", std::string(ScreenSize::expectation));
        window.width = size->width;
        window.height = size->height;
    };
    app.add_option_function<std::string>("--size", setSize, "Size of the window (1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen; F11 switches");
}

void AddEnvironmentOption(CLI::App& app, Globals::ServerState& environment) {
    const auto select = [&environment](const std::string& name) {
        const auto state = ParseEnum<Globals::ServerState>(name);
        if (!state) throw CLI::ValidationError("--env", "no environment is called " + name);
        environment = *state;
    };
    app.add_option_function<std::string>("--env", select,
                                         "Servers to use: live (the default), local (none), "
                                         "staging, dev, test_cheats, test_no_cheats, test_internal")
        ->type_name("NAME")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

}  // namespace

std::variant<LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv) {
    LaunchOptions options{.seed = std::random_device()()};
    CLI::App app("Gorath: two islands in the sky, and three lanes between them.", "gorath");
    AddWindowOptions(app, options.window);
    AddEnvironmentOption(app, options.environment);
    app.add_option("--data-dir", options.dataDir, "Keep saves, settings and caches in this folder")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Seed of the random generator")->type_name("N");
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "gorath: " << error.what() << " (see --help)\n";
        return usageError;
    }
    return options;
}

}  // namespace gorath
