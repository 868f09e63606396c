/*
 * Maps item names to sealed files in one folder and to metadata files of the same name in a
 * subfolder. Names are checked before they become paths, and reads go through a check of the seal.
 * Writes of both kinds share one route, through a draft that is renamed into place, so a target
 * file is not left half written.
 */
#include "backend/cloud/ItemFolder.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Format.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/storage/SaveFile.h"

namespace gorath {
namespace {

namespace fs = std::filesystem;

// A folder that does not exist yields an empty list, because the error code overload does not
// throw on opening. Subfolders are not entered, which keeps the metadata out of the item list.
// Directory order is unspecified, hence the sort.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry);
    }
    std::ranges::sort(files);
    return files;
}

/// Exactly this file: "save.1" is another item here, not a copy of "save".
Bytes Unseal(const fs::path& file, std::string_view secret) {
    if (auto data = SaveFile::Unseal(FileUtil::ReadAllBytes(file), secret)) return std::move(*data);
    throw IOError("The file is corrupt");
}

}  // namespace

bool ItemFolder::IsSafeName(std::string_view name) {
    // The explicit length 3 is needed to include the null character, at which a plain literal
    // would end. "save.1" passes, while "a/b", ".." and ".metadata" are refused.
    return !name.empty() && name != "." && name != ".." && name != METADATA_DIR &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

void ItemFolder::RequireSafeName(std::string_view name) {
    if (!IsSafeName(name)) throw std::invalid_argument(Format("\"{0}\" cannot name an item", name));
}

std::optional<Bytes> ItemFolder::ReadItem(const std::string& name) const {
    try {
        RequireSafeName(name);
        // The seal check needs the same secret that the file was written with; a mismatch ends as
        // an empty result, like a missing file.
        return Unseal(_localDir / name, _secret);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ItemFolder::WriteItem(const std::string& name, const std::optional<Bytes>& bytes) const {
    RequireSafeName(name);
    if (bytes) {
        Write(_localDir / name, *bytes, _secret);
    } else {
        // Removing a file that does not exist is not an error.
        fs::remove(_localDir / name);
    }
}

std::vector<fs::path> ItemFolder::itemFiles() const {
    return FilesIn(_localDir);
}

void ItemFolder::ReadMetaData(std::string_view logPrefix,
                              const Action<const std::string&, std::string_view>& read) const {
    for (const fs::path& file : FilesIn(_metadataDir)) {
        try {
            // Inside the `try`, so that a failure in the caller's callback also costs just this
            // one entry.
            read(file.filename(), AsText(Unseal(file, {})));
        } catch (const std::exception& error) {
            Log::Error(Format("{0}LoadMetaData: Error loading \"{1}\", {2}", logPrefix,
                              file.string(), error.what()));
        }
    }
}

void ItemFolder::WriteMetaData(const std::string& name, std::string_view json) const {
    RequireSafeName(name);
    Write(_metadataDir / name, AsBytes(json), {});
}

void ItemFolder::Write(const fs::path& file, ByteView bytes, std::string_view seal) const {
    // Beside the file, a draft could overwrite another item or be taken for one. No item can have
    // this folder's name.
    const fs::path draft = _metadataDir / METADATA_DIR / "draft";
    // Creates the metadata folder too, being the draft's parent, so the first write works in a new
    // folder.
    fs::create_directories(draft.parent_path());
    FileUtil::Save(draft, bytes, seal);
    // The rename replaces an existing file. Until then the old content stays in place, so a failed
    // save of the draft does not harm it.
    fs::rename(draft, file);
}

void ItemFolder::Clear() const {
    // Lists regular files of one level, so the folders themselves remain.
    for (const fs::path& file : FilesIn(_metadataDir)) fs::remove(file);
    for (const fs::path& file : FilesIn(_localDir)) fs::remove(file);
}

}  // namespace gorath
