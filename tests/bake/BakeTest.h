/*
 * Gives a test its own source and output folders under the system's temporary directory, helpers
 * to write sources, bake them and read the results, and removes it all at the end. The process id
 * in the name keeps test programs that run side by side apart.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "base/json/Json.h"

namespace gorath::bake {

/// A content folder of its own, and the folder that it is baked to.
class BakeTest : public testing::Test {
protected:
    ~BakeTest() override { std::filesystem::remove_all(root); }

    void Put(const std::string& path, const std::string& text) { WriteFile(source / path, text); }
    BakeReport BakeAll(std::uint64_t version = 1) { return Bake(source, output, version); }
    bool Made(const std::string& path) const { return std::filesystem::exists(output / path); }
    std::string Output(const std::string& path) const { return ReadFile(output / path).value(); }
    Json OutputJson(const std::string& path) const { return Json::Parse(Output(path)); }

    // Has to stay above source and output, which are initialised from it in the order of
    // declaration.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("gorath-bake-" + std::to_string(getpid()));
    const std::filesystem::path source = root / "source";
    const std::filesystem::path output = root / "output";
};

}  // namespace gorath::bake
