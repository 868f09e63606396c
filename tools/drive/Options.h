#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drive/Command.h"

/// The command line of gorath-drive, held to the same rules as the game's own: a value that will
/// not do stops it before any work, with one line that names the option, and the exit code 2.
namespace gorath::drive {

/// Bounds that keep a run from going on for ever on a mistyped value: a day of game time, and ten
/// seconds of delay on a link.
inline constexpr double maxSeconds = 24 * 60 * 60;
inline constexpr double maxDelayMilliseconds = 10'000;

/// The kinds of value that options take, each refusing what it cannot use with the reason.
namespace Values {

/// Anything; what it names is looked for when the command runs.
OptionCheck AnyText();
/// A whole number from `least` to `most`.
OptionCheck Whole(std::int64_t least, std::int64_t most = std::numeric_limits<int>::max());
/// A seed of the random generator, as the game takes it: 0 to the largest 64-bit number.
OptionCheck Seed();
/// A finite number from `least` (itself allowed only when `isLeastAllowed`) to `most`.
OptionCheck Number(double least, double most, bool isLeastAllowed = true);
/// A number greater than 0, as a span of time is.
OptionCheck Positive();
OptionCheck OneOf(std::vector<std::string> choices);
/// WIDTHxHEIGHT, as the game's `--size`.
OptionCheck Size();
/// HOST:PORT to send to.
OptionCheck Destination();
/// A folder that is there and may be written in.
OptionCheck FolderToWriteIn();
/// A file whose folder is there and may be written in.
OptionCheck FileToWrite();
OptionCheck FileToRead();

}  // namespace Values

/// The first value of `arguments` that `command` refuses, as "--count: expected ...", and then
/// what its options leave without effect when taken together. An option left out, or given empty
/// where its default is empty, is not checked alone.
std::optional<std::string> FindBadValue(const Command& command, const Arguments& arguments);

/// What the command line asks for.
struct Invocation {
    std::string command;
    /// Only those given; `Run` fills in the rest.
    Arguments arguments;
    bool isVerbose = false;
};

/// The invocation, or the exit code when there is nothing to run: 0 after the help, 2 after one
/// line on standard error about a mistake (and the report `{"errors":1}` on standard output).
std::variant<Invocation, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace gorath::drive
