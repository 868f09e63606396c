#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "bake/Job.h"

namespace gorath::bake {

/// What the last bake did, kept beside its outputs.
struct Manifest {
    /// Empty when there is none.
    static Manifest Load(const std::filesystem::path& outputDir);
    void Save(const std::filesystem::path& outputDir) const;

    std::uint64_t bakerVersion = 0;
    std::map<std::string, JobRecord> jobs;  ///< By source path.
};

}  // namespace gorath::bake
