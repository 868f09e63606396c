/*
 * Stores the record of a bake as lines of text and reads it back. Each "job" line opens a record,
 * and the "in" and "out" lines after it belong to that job, so their order matters.
 */
#include "bake/Manifest.h"

#include <fmt/format.h>

#include <sstream>

#include "bake/Files.h"

namespace gorath::bake {
namespace {

/// The baker's version, then lines of "tag fingerprint path".
constexpr const char* fileName = ".manifest";

}  // namespace

Manifest Manifest::Load(const std::filesystem::path& outputDir) {
    Manifest manifest;
    // A missing file reads as empty text, which leaves version 0 and no jobs.
    std::istringstream lines(ReadFile(outputDir / fileName).value_or(""));
    lines >> manifest.bakerVersion;

    JobRecord* job = nullptr;
    std::string tag, path;
    std::uint64_t fingerprint = 0;
    // The path comes last and takes the rest of the line, so it may contain blanks.
    while (lines >> tag >> fingerprint >> std::ws && std::getline(lines, path)) {
        // Pointers to map values stay valid while later jobs are added.
        if (tag == "job") job = &manifest.jobs[path];
        if (tag == "in" && job) job->inputs[path] = fingerprint;
        if (tag == "out" && job) job->outputs.insert(path);
    }
    return manifest;
}

void Manifest::Save(const std::filesystem::path& outputDir) const {
    std::string text = fmt::format("{}\n", bakerVersion);
    for (const auto& [source, job] : jobs) {
        // The 0 only fills the fingerprint's place, so that one loop can read all three tags.
        text += fmt::format("job 0 {}\n", source);
        for (const auto& [path, print] : job.inputs) text += fmt::format("in {} {}\n", print, path);
        for (const std::string& path : job.outputs) text += fmt::format("out 0 {}\n", path);
    }
    WriteFile(outputDir / fileName, text);
}

}  // namespace gorath::bake
