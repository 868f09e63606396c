#include <fmt/format.h>

#include <exception>
#include <filesystem>

#include "bake/Baker.h"
#include "bake/Files.h"

int main(int argc, char** argv) try {
    using namespace gorath::bake;
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: gorath-bake SOURCE_DIR OUTPUT_DIR\n");
        return 2;
    }
    // The program's own bytes are its version: a changed baker bakes everything again.
    const BakeReport report = Bake(argv[1], argv[2], Fingerprint("/proc/self/exe"));
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.baked + report.removed > 0) {
        fmt::print("content: {} baked, {} up to date, {} removed\n", report.baked, report.upToDate,
                   report.removed);
    }
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
