/*
 * Reads the content folder through a layer of in-memory overlays. Paths are normalised into keys,
 * and an overlay under a key takes precedence over the disk: with bytes it stands in for the file,
 * without them it makes the file appear missing. One mutex guards the overlay map, which is what
 * lets readers on several threads meet an overlay being added or removed.
 */
#include "engine/scene/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

namespace gorath::ContentFiles {
namespace {

namespace fs = std::filesystem;

std::mutex overlayMutex;
std::map<std::string, std::optional<std::string>> overlays;

// Refuses any ".." component, even in "a/../b", which would end up inside.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

bool IsFile(const std::string& key) {
    std::error_code ignored;
    return StaysInside(key) && fs::is_regular_file(root() / key, ignored);
}

}  // namespace

const fs::path& root() {
    // A program at /opt/game/bin/app gives /opt/game/content. Worked out once, on first use.
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return folder;
}

std::string Normalise(std::string_view path) {
    std::string key(path);
    // Changes ASCII capitals and blanks only; other bytes stay as they are, and so does the
    // length.
    for (char& c : key) {
        if (c == ' ') c = '_';
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return key;
}

std::optional<std::string> Read(std::string_view path) {
    const std::string key = Normalise(path);
    // The lock lasts only for this statement, so disk reads run without it. A hiding overlay
    // returns its empty optional here.
    if (const std::scoped_lock lock(overlayMutex); overlays.contains(key)) return overlays[key];
    if (!IsFile(key)) return std::nullopt;

    std::string bytes(fs::file_size(root() / key), '\0');
    std::ifstream file(root() / key, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<Json> ReadJson(std::string_view path) {
    const auto text = Read(std::string(path) + ".json");
    if (!text) return std::nullopt;
    return Json::Parse(*text);
}

bool Exists(std::string_view path) {
    const std::string key = Normalise(path);
    const std::scoped_lock lock(overlayMutex);
    return overlays.contains(key) ? overlays[key].has_value() : IsFile(key);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::string prefix = Normalise(folder);
    if (!StaysInside(prefix)) return {};
    // The slash keeps "core" from also matching overlays such as "core_old/x".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::set<std::string> files;
    std::error_code missing;
    // A folder missing on disk gives an empty walk instead of an exception; overlays may still
    // supply files.
    for (const auto& entry : fs::recursive_directory_iterator(root() / prefix, missing)) {
        const bool isHidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !isHidden)
            files.insert(entry.path().lexically_relative(root()));
    }
    for (const std::scoped_lock lock(overlayMutex); const auto& [key, bytes] : overlays) {
        if (bytes && key.starts_with(prefix)) files.insert(key);
        if (!bytes) files.erase(key);
    }

    // A second set, because "a.json" and "a.txt" both become "a" and should be listed once.
    std::set<std::string> paths;
    for (const std::string& file : files) {
        if (file.ends_with(extension)) paths.insert(fs::path(file).replace_extension());
    }
    return {paths.begin(), paths.end()};
}

Overlay::Overlay(std::string_view path, std::optional<std::string> bytes) : key(Normalise(path)) {
    const std::scoped_lock lock(overlayMutex);
    overlays[key] = std::move(bytes);
}

Overlay::~Overlay() {
    const std::scoped_lock lock(overlayMutex);
    overlays.erase(key);
}

}  // namespace gorath::ContentFiles
