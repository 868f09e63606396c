/*
 * Makes the checks that options carry, and reads the command line with CLI11. Each factory returns
 * a function that gives nothing for a good value and a reason for a bad one; FindBadValue puts the
 * option's name in front. ParseCommandLine builds a subcommand from each registered command, so
 * registration must be over before it is called, and it checks the values with defaults filled in
 * but hands on only those given.
 */
#include "drive/Options.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

#include "base/FormatError.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"
#include "engine/host/ScreenSize.h"
#include "engine/room/protocol/HostAndPort.h"

namespace gorath::drive {
namespace {

namespace fs = std::filesystem;

constexpr int usageError = 2;
/// Enough of a bad value to recognise it by.
constexpr std::size_t shownLength = 60;

// A value of 200 characters shows its first 60, then the dots and "(200 characters)".
std::string Shown(const std::string& value) {
    if (value.size() <= shownLength) return '"' + value + '"';
    return '"' + value.substr(0, shownLength) + "...\" (" + std::to_string(value.size()) +
           " characters)";
}

std::string NumberText(double value) {
    if (std::isinf(value)) return value < 0 ? "-infinity" : "infinity";
    // to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", while 86400
    // is cut to "86400." and then loses its point.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::optional<std::string> FolderProblem(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return "no folder " + Shown(folder.string());
    // Creating a file in a folder takes the right to search it as well as to write.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write in " + Shown(folder.string());
    return std::nullopt;
}

}  // namespace

namespace Values {

OptionCheck AnyText() {
    return [](const std::string&) { return std::optional<std::string>(); };
}

// Both bounds are allowed. Text that does not parse gets the same message as a number out of
// range.
OptionCheck Whole(std::int64_t least, std::int64_t most) {
    return [least, most](const std::string& value) -> std::optional<std::string> {
        const std::optional<std::int64_t> number = TryParse<std::int64_t>(value);
        if (number && *number >= least && *number <= most) return std::nullopt;
        return "expected a whole number from " + std::to_string(least) + " to " +
               std::to_string(most) + ", not " + Shown(value);
    };
}

OptionCheck Seed() {
    return [](const std::string& value) -> std::optional<std::string> {
        // Read as the game reads it: "-1" would otherwise wrap round to the largest seed.
        if (TryParse<std::uint64_t>(value)) return std::nullopt;
        return "expected a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " +
               Shown(value);
    };
}

OptionCheck Number(double least, double most, bool isLeastAllowed) {
    return [=](const std::string& value) -> std::optional<std::string> {
        const std::optional<double> number = TryParse<double>(value);
        // Written so that "nan" fails, too.
        if (number && std::isfinite(*number) &&
            (*number > least || (isLeastAllowed && *number == least)) && *number <= most)
            return std::nullopt;
        // An infinite upper bound is left out of the message, so Positive says "more than 0". The
        // value itself must be finite even then.
        const std::string range =
            std::isinf(most) ? (isLeastAllowed ? "at least " : "more than ") + NumberText(least)
                             : "from " + NumberText(least) + " to " + NumberText(most);
        return "expected a number " + range + ", not " + Shown(value);
    };
}

OptionCheck Positive() {
    return Number(0, std::numeric_limits<double>::infinity(), false);
}

OptionCheck OneOf(std::vector<std::string> choices) {
    return [choices](const std::string& value) -> std::optional<std::string> {
        if (std::ranges::find(choices, value) != choices.end()) return std::nullopt;
        return "expected one of " + Str::Join(choices, ", ") + ", not " + Shown(value);
    };
}

OptionCheck Size() {
    return [](const std::string& value) -> std::optional<std::string> {
        if (ScreenSize::Parse(value)) return std::nullopt;
        return std::string(ScreenSize::expectation) + ", not " + Shown(value);
    };
}

OptionCheck Destination() {
    return [](const std::string& value) -> std::optional<std::string> {
        // The parser's own message becomes the reason; an exception of another type passes through
        // to the caller.
        try {
            HostAndPort::ParseDestination(value);
            return std::nullopt;
        } catch (const FormatError& error) {
            return error.what();
        }
    };
}

OptionCheck FolderToWriteIn() {
    return [](const std::string& value) { return FolderProblem(value); };
}

OptionCheck FileToWrite() {
    return [](const std::string& value) -> std::optional<std::string> {
        // Made absolute first, since a bare "out.json" has an empty parent path; this way its
        // parent is the current folder.
        const fs::path file = fs::absolute(value);
        if (fs::is_directory(file)) return Shown(value) + " is a folder, not a file";
        return FolderProblem(file.parent_path());
    };
}

OptionCheck FileToRead() {
    return [](const std::string& value) -> std::optional<std::string> {
        if (fs::is_regular_file(value) && access(value.c_str(), R_OK) == 0) return std::nullopt;
        return "cannot read " + Shown(value);
    };
}

}  // namespace Values

// Stops at the first problem, in the order in which the command lists its options. `arguments`
// should have been through WithDefaults, as both callers here see to, so that defaults are checked
// too and checkTogether finds every option.
std::optional<std::string> FindBadValue(const Command& command, const Arguments& arguments) {
    for (const Command::Option& option : command.options) {
        const auto given = arguments.values.find(option.name);
        if (given == arguments.values.end()) continue;
        if (given->second.empty() && option.defaultValue.empty()) continue;
        // A command that forgets a check is refused here, rather than run with an unchecked value.
        if (!option.check) return option.name + ": has no check of its values";
        if (const auto problem = option.check(given->second)) return option.name + ": " + *problem;
    }
    // Reached only when no option was refused alone.
    return command.checkTogether ? command.checkTogether(arguments) : std::nullopt;
}

std::variant<Invocation, int> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Plays and checks Gorath on a stepped clock. Ends with one line of JSON.",
                 "gorath-drive");
    // Falling through lets "--verbose" stand after the command's name as well. Subcommands inherit
    // this setting when they are added, so it must come before the loop.
    app.require_subcommand(1)->fallthrough();
    Invocation invocation;
    app.add_flag("--verbose", invocation.isVerbose,
                 "Print the whole log, not only warnings and errors");

    std::map<std::string, Arguments> arguments;
    std::map<std::string, std::vector<std::pair<std::string, const CLI::Option*>>> parsers;
    for (const Command& command : commands()) {
        CLI::App& subcommand = *app.add_subcommand(command.name, command.help);
        for (const Command::Option& option : command.options) {
            // CLI11 keeps a reference to this string and writes the parsed value there. Map nodes
            // stay where they are as more are added, so the reference holds; the default is stored
            // first because capture_default_str reads it for the help.
            std::string& value = arguments[command.name].values[option.name] = option.defaultValue;
            const CLI::Option* parser = subcommand.add_option(option.name, value, option.help)
                                            ->capture_default_str()
                                            ->required(!option.name.starts_with('-'));
            parsers[command.name].emplace_back(option.name, parser);
        }
    }
    // The explanation goes to standard error, so that standard output still carries just the line
    // of JSON.
    const auto refuse = [](const std::string& problem) {
        std::cerr << "gorath-drive: " << problem << " (see --help)\n";
        std::cout << R"({"errors":1})" << '\n';
        return usageError;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return refuse(error.what());
    }

    invocation.command = app.get_subcommands().front()->get_name();
    // Only what was given, as `Run` takes it; it fills in the defaults.
    for (const auto& [name, parser] : parsers[invocation.command]) {
        // Copying the defaults as well would make WithDefaults mark every option as given when the
        // command runs.
        if (parser->count() > 0)
            invocation.arguments.values[name] = arguments[invocation.command].values[name];
    }
    // The subcommands were made from this same list, so the name is found.
    const auto command = std::ranges::find(commands(), invocation.command, &Command::name);
    if (const auto problem = FindBadValue(*command, WithDefaults(*command, invocation.arguments)))
        return refuse(*problem);
    return invocation;
}

}  // namespace gorath::drive
