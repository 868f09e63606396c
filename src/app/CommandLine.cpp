/*
 * Turns the program's arguments into launch options, or into an exit code when help was printed or
 * an argument was refused. Helpers register groups of options with CLI11, and ParseCommandLine
 * adds the rest and runs the parse. The options write straight into the one LaunchOptions that
 * ParseCommandLine holds, so whatever is not given keeps its starting value. Callbacks refuse a
 * bad value by throwing CLI::ValidationError, which ends in the same place as the library's own
 * complaints.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <random>

#include "base/FormatError.h"
#include "base/text/Parse.h"
#include "engine/host/ScreenSize.h"

namespace gorath {

namespace {

// Returned for a refused command line in place of CLI11's own codes.
constexpr int usageError = 2;

void AddWindowOptions(CLI::App& app, WindowOptions& window) {
    const auto setSize = [&window](const std::string& text) {
        // Both sides are written only once the text has parsed, so a refused size changes nothing.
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
    // The names in this help are plain text, so a new environment has to be added here by hand.
    app.add_option_function<std::string>("--env", select,
                                         "Servers to use: live (the default), local (none), "
                                         "staging, dev, test_cheats, test_no_cheats, test_internal")
        ->type_name("NAME");
}

void AddRelayOption(CLI::App& app, std::optional<HostAndPort>& relay) {
    const auto setRelay = [&relay](const std::string& text) {
        // Passed on as the kind of error that ParseCommandLine catches, with the parser's message
        // kept.
        try {
            relay = HostAndPort::ParseDestination(text);
        } catch (const FormatError& error) {
            throw CLI::ValidationError("--relay", error.what());
        }
    };
    app.add_option_function<std::string>("--relay", setRelay,
                                         "Where online players meet (127.0.0.1:27650)")
        ->type_name("HOST:PORT");
}

// Maps a word to a value. `Choice` is deduced from `target`, which lets callers write the map in
// braces.
template <class Choice>
void AddChoice(CLI::App& app, const std::string& name, Choice& target,
               const std::map<std::string, Choice>& choices, const std::string& help) {
    // `choices` is copied because the callback runs during the parse, when the caller's temporary
    // map is gone. `at` finds the word, since the IsMember check runs before the callback.
    const auto choose = [&target, choices](const std::string& word) { target = choices.at(word); };
    app.add_option_function<std::string>(name, choose, help)
        ->check(CLI::IsMember(choices))
        ->type_name("ONE OF");
}

void AddMatchOptions(CLI::App& app, LaunchOptions& options) {
    using enum DevStartUpData::DevStartUpMode;
    using enum DevStartUpData::DevOpponent;
    AddChoice(app, "--start", options.start,
              {{"menu", MainMenu}, {"lobby", Lobby}, {"instant", InstantPlay}},
              "Begin with the menus (the default), in the lobby or with a match");
    AddChoice(app, "--opponent", options.opponent,
              {{"none", None}, {"ai", PlayerVsAI}, {"watch", AiVsAi}, {"online", PVP}},
              "Of an instant match; with watch, the computer plays both sides");
    app.add_option("--hero", options.hero, "Yours: death, ent, giant, genie or robot")
        ->type_name("NAME");
    app.add_option("--enemy-hero", options.enemyHero, "The computer's")->type_name("NAME");
    const auto setDifficulty = [&options](float value) {
        // Written so that "nan" fails, too.
        if (!(value >= 0 && value <= 1))
            throw CLI::ValidationError("--difficulty", "expected 0 to 1");
        options.difficulty = value;
    };
    app.add_option_function<float>("--difficulty", setDifficulty, "How well the computer plays")
        ->type_name("0..1");
}

}  // namespace

std::variant<LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv) {
    // The seed is drawn before the parse, so that --seed simply overwrites it. The callbacks hold
    // references to `options`, which therefore has to stay in place until the parse is over.
    LaunchOptions options{.seed = std::random_device()()};
    CLI::App app("Gorath: two islands in the sky, and three lanes between them.", "gorath");
    // So that what a script passes first can be overridden.
    app.option_defaults()->take_last();
    // Options copy the defaults as they are added, so these calls have to follow `take_last`. With
    // it, `--seed 1 --seed 2` gives 2 instead of an error.
    AddWindowOptions(app, options.window);
    AddMatchOptions(app, options);
    AddRelayOption(app, options.relay);
    AddEnvironmentOption(app, options.environment);
    const auto setDataDir = [&options](const std::string& folder) {
        // Left empty, the usual folders would be used without a word.
        if (folder.empty())
            throw CLI::ValidationError("--data-dir", "expected a folder, not nothing");
        options.dataDir = folder;
    };
    app.add_option_function<std::string>("--data-dir", setDataDir,
                                         "Keep saves, settings and caches in this folder")
        ->type_name("DIR");
    const auto setSeed = [&options](const std::string& text) {
        // Read by hand: the stock conversion wraps "-1" round and clips numbers that are too large.
        const std::optional<std::uint64_t> seed = TryParse<std::uint64_t>(text);
        if (!seed)
            throw CLI::ValidationError(
                "--seed", "expected a whole number from 0 to " + std::to_string(UINT64_MAX));
        options.seed = *seed;
    };
    app.add_option_function<std::string>("--seed", setSeed, "Seed of the random generator")
        ->type_name("N");
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");

    // CLI::Success covers --help and derives from ParseError, so it is caught first; the other way
    // round, asking for help would print a complaint and return 2.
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
