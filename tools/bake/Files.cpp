/*
 * Moves bytes between disk and memory for the baker and puts path strings into the forms it needs.
 * A fingerprint hashes a file's bytes, or for a folder its sorted listing. A file that cannot be
 * read gives an empty optional, while a failed write throws.
 */
#include "bake/Files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace gorath::bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the rename
    // replaces the old file.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // A directory walk has no fixed order; unsorted, an unchanged folder could get a new
    // fingerprint.
    std::ranges::sort(files);
    return files;
}

std::uint64_t Fingerprint(const fs::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (fs::is_directory(path)) {
        bytes.emplace();
        for (const std::string& name : ListFiles(path)) *bytes += name + '\n';
    }
    return bytes ? std::hash<std::string>()(*bytes) : 0;
}

std::string WithoutExtension(const std::string& path) {
    return fs::path(path).replace_extension().generic_string();
}

std::string ResourcePath(std::string path) {
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : path)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

}  // namespace gorath::bake
