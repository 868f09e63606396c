#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/json/Json.h"
#include "base/text/Parse.h"

namespace gorath::drive {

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
};

/// One thing that gorath-drive can do. Each registers itself from its own file.
struct Command {
    struct Option {
        /// "--seed" takes a value and may be left out; "FILE" must be given.
        std::string name;
        std::string help;
        std::string defaultValue;
    };

    std::string name;
    std::string help;
    std::vector<Option> options;
    /// Adds its findings to `report`. It fails by raising or by logging an error.
    std::function<void(const Arguments& arguments, Json& report)> run;
};

bool Register(Command command);
const std::vector<Command>& commands();

/// Runs a command with the user's folders moved to a scratch folder, and returns its report, to
/// which "errors" is added. Options that are not given take their defaults.
Json Run(const std::string& name, Arguments arguments = {});

}  // namespace gorath::drive
