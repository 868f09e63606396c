#include <CLI/CLI.hpp>
#include <iostream>

#include "base/Log.h"
#include "drive/Command.h"

using namespace gorath;

int main(int argc, char** argv) {
    CLI::App app("Plays and checks Gorath on a stepped clock. Ends with one line of JSON.");
    app.require_subcommand(1)->fallthrough();
    bool isVerbose = false;
    app.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");

    std::map<std::string, drive::Arguments> arguments;
    for (const drive::Command& command : drive::commands()) {
        CLI::App& subcommand = *app.add_subcommand(command.name, command.help);
        for (const auto& [name, help, defaultValue] : command.options) {
            std::string& value = arguments[command.name].values[name] = defaultValue;
            subcommand.add_option(name, value, help)
                ->capture_default_str()
                ->required(!name.starts_with('-'));
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        if (status != 0) std::cout << R"({"errors":1})" << '\n';
        return status;
    }

    Log::SetConsoleLevel(isVerbose ? LogLevel::Info : LogLevel::Warning);
    const std::string name = app.get_subcommands().front()->get_name();
    const Json report = drive::Run(name, arguments[name]);
    std::cout << report.ToString() << '\n';
    return report.At("errors").AsInteger() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
