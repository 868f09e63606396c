/*
 * Runs the registered checks over the content and counts the templates in the report. Checks join
 * a shared list while the program's static objects are initialised, before the command can run.
 * The command then creates a world, runs every `prepare`, hands the root of each loaded template
 * to every `checkTemplate`, and ends with the `checkOthers` steps unless a folder was named.
 */
#include "drive/lint/Lint.h"

#include "base/Log.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace gorath::drive {
namespace {

// A function-local static is built on first use, so another file's initialiser can register a
// check whichever file is initialised first.
std::vector<LintCheck>& checks() {
    static std::vector<LintCheck> list;
    return list;
}

bool IsFragment(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, the first character of the
    // name.
    return path[path.rfind('/') + 1] == '_';
}

/// False when the document is something else than a template.
bool CheckTemplate(const std::string& path) {
    try {
        if (IsFragment(path) || !Resources::IsTemplate(path)) return false;
        const auto root = Resources::LoadTemplate(path);
        for (const LintCheck& check : checks()) {
            if (root && check.checkTemplate) check.checkTemplate(*root);
        }
    } catch (const std::exception& error) {
        // A template that throws while loading or in a check is logged and still counts as one.
        Log::Error(path + ": " + error.what());
    }
    return true;
}

void Lint(const Arguments& arguments, Json& report) {
    const World world;
    for (const LintCheck& check : checks()) {
        if (check.prepare) check.prepare();
    }
    int templates = 0;
    for (const std::string& path : ContentFiles::List(arguments.Text("--folder"), ".json")) {
        if (CheckTemplate(path)) ++templates;
    }
    report["templates"] = templates;
    if (templates == 0)
        Log::Error("--folder: no template in \"" + arguments.Text("--folder") + '"');

    if (arguments.Has("--folder")) return;
    for (const LintCheck& check : checks()) {
        if (check.checkOthers) RunGuarded(nullptr, check.checkOthers);
    }
}

const bool isRegistered = Register(Command{
    "lint",
    "Load every piece of content and report its mistakes",
    {{"--folder", "Check only the templates in this folder of the content", "", Values::AnyText()}},
    Lint,
});

}  // namespace

bool Register(LintCheck check) {
    checks().push_back(std::move(check));
    return true;
}

}  // namespace gorath::drive
