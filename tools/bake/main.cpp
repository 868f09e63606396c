/*
 * Runs the baker from the command line, either to bake a content folder or to draw a sheet of
 * model previews. The arguments alone choose between them, and anything that fits neither prints
 * the usage. The exit code is 0 for success, 1 for errors and 2 for wrong usage.
 */
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/model/Preview.h"

namespace gorath::bake {
namespace {

constexpr const char* usage = R"(usage: gorath-bake SOURCE_DIR OUTPUT_DIR
       gorath-bake SOURCE_DIR --views OUT.png MODEL...
       gorath-bake SOURCE_DIR --clips OUT.png MODEL...
)";

int BakeAll(const std::string& sourceDir, const std::string& outputDir) {
    // The program's own bytes are its version: a changed baker bakes everything again.
    const BakeReport report = Bake(sourceDir, outputDir, Fingerprint("/proc/self/exe"));
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    // Prints nothing when all was up to date.
    if (report.baked + report.removed > 0) {
        fmt::print("content: {} baked, {} up to date, {} removed\n", report.baked, report.upToDate,
                   report.removed);
    }
    return report.errors.empty() ? 0 : 1;
}

int Run(const std::vector<std::string>& words) {
    const bool hasSource = !words.empty() && std::filesystem::is_directory(words[0]);
    // The dash test keeps an incomplete "SOURCE_DIR --views" from being taken for an output
    // folder.
    if (hasSource && words.size() == 2 && !words[1].starts_with('-'))
        return BakeAll(words[0], words[1]);
    // More than three words means that at least one model is named.
    if (hasSource && words.size() > 3 && (words[1] == "--views" || words[1] == "--clips")) {
        const Picture sheet =
            PreviewModels(words[0], {words.begin() + 3, words.end()}, words[1] == "--clips");
        // WriteFile creates the parent folder, and a bare "out.png" has an empty parent until it
        // is made absolute.
        WriteFile(std::filesystem::absolute(words[2]), sheet.EncodePng());
        return 0;
    }
    fmt::print(stderr, "{}", usage);
    return 2;
}

}  // namespace
}  // namespace gorath::bake

int main(int argc, char** argv) try {
    return gorath::bake::Run({argv + 1, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
