#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Node.h"

namespace gorath::bake {

/// What one source file's bake read and wrote.
struct JobRecord {
    std::map<std::string, std::uint64_t> inputs;  ///< Path to fingerprint.
    std::set<std::string> outputs;
};

/// The bake of one source file. All reading and writing goes through it, which is how the baker
/// knows when to run it again and what to delete when the source is gone.
class Job {
public:
    Job(std::string source, std::filesystem::path sourceDir, std::filesystem::path outputDir);

    /// The source's path under the content folder: "hud/hand.yaml".
    const std::string& source() const { return sourcePath; }
    /// The same without its extension: "hud/hand".
    std::string stem() const;
    const JobRecord& record() const { return touched; }

    // Paths are under the content folder, or absolute.
    bool Exists(const std::string& path);
    std::string Read(const std::string& path);
    Node ReadYaml(const std::string& path);
    std::vector<std::string> List(const std::string& folder);

    /// `path` is under the output folder.
    void Write(const std::string& path, std::string_view bytes);

private:
    std::filesystem::path DependOn(const std::string& path);

    std::string sourcePath;
    std::filesystem::path sourceDir;
    std::filesystem::path outputDir;
    JobRecord touched;
};

}  // namespace gorath::bake
