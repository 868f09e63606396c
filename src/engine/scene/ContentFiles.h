#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/Json.h"

/// The baked content as files. A path is relative to the content folder and is matched after
/// `Normalise`, so "Core/Static Data/x" finds core/static_data/x. Reading is safe on any thread.
namespace gorath::ContentFiles {

/// The folder "content" beside the folder of the running program.
const std::filesystem::path& root();

/// Lower case, with underscores for blanks.
std::string Normalise(std::string_view path);

/// The bytes of a file named with its extension. No path leads out of the content folder.
std::optional<std::string> Read(std::string_view path);
/// The document at `path` + ".json". Raises `JsonError` when it is there but malformed.
std::optional<Json> ReadJson(std::string_view path);
bool Exists(std::string_view path);

/// The files in and below a folder that end in `extension`, sorted, without their extensions.
std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

/// Lays a file over the content for the life of this object; without bytes, hides one.
class Overlay {
public:
    Overlay(std::string_view path, std::optional<std::string> bytes);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

private:
    std::string key;
};

}  // namespace gorath::ContentFiles
