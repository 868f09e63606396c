#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json/Json.h"
#include "base/text/Parse.h"

namespace gorath::drive {

/// Why a value of an option will not do, or nothing when it will.
using OptionCheck = std::function<std::optional<std::string>(const std::string& value)>;

/// The values of a command's options by their names, defaults filled in.
class Arguments {
public:
    const std::string& Text(const std::string& name) const { return values.at(name); }
    bool Has(const std::string& name) const { return !Text(name).empty(); }

    template <class T>
    T Number(const std::string& name) const {
        return Parse<T>(Text(name));
    }

    std::map<std::string, std::string> values;
    /// The options that were given, with a value or without, as against those left at their
    /// defaults.
    std::set<std::string> given;
};

/// One thing that gorath-drive can do. Each registers itself from its own file.
struct Command {
    struct Option {
        /// "--seed" takes a value and may be left out; "FILE" must be given.
        std::string name;
        std::string help;
        std::string defaultValue;
        /// Every option has one (see Options.h); a value that fails it is refused before the
        /// command runs.
        OptionCheck check;
    };

    std::string name;
    std::string help;
    std::vector<Option> options;
    /// Adds its findings to `report`. It fails by raising or by logging an error.
    std::function<void(const Arguments& arguments, Json& report)> run;
    /// What is wrong with options taken together, such as one given that the others leave
    /// without effect, as "--career: ..."; nothing when they go together. Checked after each
    /// option alone; may be left out.
    std::function<std::optional<std::string>(const Arguments& arguments)> checkTogether;
};

bool Register(Command command);
const std::vector<Command>& commands();

/// `arguments` with the options that it leaves out at their defaults, and the others marked as
/// given.
Arguments WithDefaults(const Command& command, Arguments arguments);

/// Runs a command with the user's folders moved to a scratch folder, and returns its report, to
/// which "errors" is added. Options that are not given take their defaults; a value that the
/// option refuses is an error, and the command does not run.
Json Run(const std::string& name, Arguments arguments = {});

}  // namespace gorath::drive
