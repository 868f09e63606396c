#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Action.h"
#include "base/Bytes.h"

namespace gorath {

/// A folder of cloud items: a save file for each, and its metadata under the same name in
/// ".metadata". Names come from outside, so whatever writes raises `std::invalid_argument` for an
/// unsafe one.
class ItemFolder {
public:
    /// Whether the name stays inside the folder and clear of the metadata.
    static bool IsSafeName(std::string_view name);
    static void RequireSafeName(std::string_view name);

    explicit ItemFolder(std::filesystem::path folder, std::string secret = {})
        : folder(std::move(folder)), secret(std::move(secret)) {}

    /// Empty on any failure.
    std::optional<Bytes> ReadItem(const std::string& name) const;
    /// Without bytes, deletes the file.
    void WriteItem(const std::string& name, const std::optional<Bytes>& bytes) const;
    /// Sorted.
    std::vector<std::filesystem::path> itemFiles() const;

    /// Passes each name and its JSON to `read`. What fails is logged behind `logPrefix` and
    /// skipped.
    void ReadMetaData(std::string_view logPrefix,
                      const Action<const std::string&, std::string_view>& read) const;
    void WriteMetaData(const std::string& name, std::string_view json) const;

    void Clear() const;

private:
    void Write(const std::filesystem::path& file, ByteView bytes, std::string_view seal) const;

    std::filesystem::path folder;
    std::string secret;
};

}  // namespace gorath
