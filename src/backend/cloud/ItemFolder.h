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

    static constexpr std::string_view METADATA_DIR = ".metadata";

    explicit ItemFolder(std::filesystem::path localDir, std::string secret = {})
        : _localDir(std::move(localDir)),
          _metadataDir(_localDir / METADATA_DIR),
          _secret(std::move(secret)) {}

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

protected:
    std::filesystem::path _localDir;
    /// Inside the local folder.
    std::filesystem::path _metadataDir;
    /// Mixed into the integrity hash of every item file; the metadata files go without it.
    std::string _secret;

private:
    void Write(const std::filesystem::path& file, ByteView bytes, std::string_view seal) const;
};

}  // namespace gorath
