#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorath::bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes the folders that it needs. A reader sees the old file or the new one, never a piece.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file under `folder` as a relative path, sorted. Hidden files are left out.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Changes with a file's bytes, or with the names of the files in a folder. Zero when absent.
std::uint64_t Fingerprint(const std::filesystem::path& path);

/// "a/b.c.yaml" gives "a/b.c".
std::string WithoutExtension(const std::string& path);

/// The form in which the game looks a path up: lower case, with underscores for blanks.
std::string ResourcePath(std::string path);

}  // namespace gorath::bake
