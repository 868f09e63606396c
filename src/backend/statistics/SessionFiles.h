#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

#include "base/Bytes.h"
#include "base/codec/Uri.h"

namespace gorath::Statistics {

/// The files of a folder that are named after a time, oldest first.
std::vector<std::filesystem::path> ListSessionFiles(const std::filesystem::path& folder);

/// Deletes what is damaged or too old, and whole sessions while there are too many files.
void CleanupUnsentFiles(const std::filesystem::path& folder);

/// One pass over the stored files, a request for each, shared by its worker and the main thread.
struct Upload {
    /// Blocks. A file goes when it was delivered or will never be accepted.
    void Run();

    /// Of `maximumSendTime`.
    float SecondsLeft() const;

    Uri target;
    std::vector<std::filesystem::path> files;
    /// The newest file is sent from memory.
    std::filesystem::path lastSavedFilename;
    Bytes lastSavedData;
    float maximumSendTime = 0;
    float requestTimeWindow = 0;
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    /// Cleared by either side to end the pass at its next file.
    std::atomic<bool> isRunning = true;

private:
    /// Whether the file is done with.
    bool Post(const std::filesystem::path& file);
};

}  // namespace gorath::Statistics
