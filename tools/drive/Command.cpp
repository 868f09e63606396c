/*
 * Keeps the list of commands and runs one by name. A run fills in defaults, checks the values, and
 * only then moves the user's folders and calls the command, while a log listener counts errors for
 * the report.
 */
#include "drive/Command.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/Log.h"
#include "drive/Options.h"
#include "engine/scene/ContentFiles.h"
#include "engine/storage/UserFolders.h"

namespace gorath::drive {
namespace {

// Built on first use, so that a command registered during static initialisation in another file
// finds the list ready.
std::vector<Command>& registered() {
    static std::vector<Command> list;
    return list;
}

class ScratchFolders {
public:
    ScratchFolders() {
        // mkdtemp replaces the X's in `root` itself, which from then on is the real folder name.
        if (!mkdtemp(root.data())) throw std::runtime_error("Cannot create " + root);
        UserFolders::SetRoot(root);
    }

    ~ScratchFolders() {
        UserFolders::SetRoot({});
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

private:
    std::string root = std::filesystem::temp_directory_path() / "gorath-drive-XXXXXX";
};

}  // namespace

bool Register(Command command) {
    registered().push_back(std::move(command));
    return true;
}

const std::vector<Command>& commands() {
    return registered();
}

Arguments WithDefaults(const Command& command, Arguments arguments) {
    for (const auto& option : command.options) {
        // Must come before emplace, which adds only missing names; afterwards a default could not
        // be told from a given value.
        if (arguments.values.contains(option.name)) arguments.given.insert(option.name);
        arguments.values.emplace(option.name, option.defaultValue);
    }
    return arguments;
}

Json Run(const std::string& name, Arguments arguments) {
    const auto command = std::ranges::find(commands(), name, &Command::name);
    if (command == commands().end()) throw std::invalid_argument("No command " + name);
    arguments = WithDefaults(*command, std::move(arguments));
    if (const std::optional<std::string> problem = FindBadValue(*command, arguments)) {
        Log::Error(*problem);
        Json refused = Json::Object();
        // Set by hand, because the listener that counts errors is not added yet.
        refused["errors"] = 1;
        return refused;
    }

    std::atomic<int> errors = 0;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error) ++errors;
    });
    Json report = Json::Object();
    try {
        if (!std::filesystem::is_directory(ContentFiles::root()))
            throw std::runtime_error("There is no content in " + ContentFiles::root().string());
        const ScratchFolders scratch;
        command->run(arguments, report);
    } catch (const std::exception& error) {
        // The listener is still in place, so an exception counts as one error.
        Log::Error(error.what());
    }
    Log::RemoveListener(listener);

    // A command that runs other processes brings their errors along.
    const Json* brought = report.Find("errors");
    // Two errors logged here and three brought along give 5.
    const std::int64_t total = errors + (brought ? brought->AsInteger() : 0);
    report["errors"] = total;
    return report;
}

}  // namespace gorath::drive
