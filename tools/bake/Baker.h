#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gorath::bake {

struct BakeReport {
    int baked = 0;
    int upToDate = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Brings `outputDir` up to date with `sourceDir`, on all cores: bakes each source that changed, or
/// that read something that changed, and deletes what no source makes any more. A faulty source
/// does not stop the others. A new `bakerVersion` bakes everything again.
BakeReport Bake(const std::filesystem::path& sourceDir, const std::filesystem::path& outputDir,
                std::uint64_t bakerVersion);

}  // namespace gorath::bake
