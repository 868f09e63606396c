/*
 * Builds the path of each folder from a replaced root or the XDG variables, under one lock, and
 * tries to create the folder on every request.
 */
#include "engine/storage/UserFolders.h"

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

namespace gorath {
namespace {

namespace fs = std::filesystem;

std::mutex rootMutex;
fs::path replacedRoot;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path XdgFolder(const char* variable, const char* underHome) {
    // The convention has a relative path ignored.
    const fs::path base = FromEnvironment(variable);
    // An unset variable gives an empty path, which is not absolute either, so both cases fall back
    // to the home folder: a cache variable of "tmp" gives `$HOME/.cache/gorath`.
    return (base.is_absolute() ? base : FromEnvironment("HOME") / underHome) / "gorath";
}

fs::path Folder(const char* underRoot, const char* variable, const char* underHome) {
    const std::lock_guard lock(rootMutex);
    fs::path folder =
        replacedRoot.empty() ? XdgFolder(variable, underHome) : replacedRoot / underRoot;
    // A failure shows, with a better message, when a file in the folder is written.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

}  // namespace

fs::path UserFolders::Data() {
    return Folder("data", "XDG_DATA_HOME", ".local/share");
}

fs::path UserFolders::Cache() {
    return Folder("cache", "XDG_CACHE_HOME", ".cache");
}

fs::path UserFolders::Config() {
    return Folder("config", "XDG_CONFIG_HOME", ".config");
}

void UserFolders::SetRoot(fs::path root) {
    const std::lock_guard lock(rootMutex);
    // Affects later requests only; paths already handed out stay as they were.
    replacedRoot = std::move(root);
}

}  // namespace gorath
