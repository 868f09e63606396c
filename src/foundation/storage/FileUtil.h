#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/OrderedMap.h"
#include "base/time/DateTime.h"

namespace gorath {

struct IOError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FileNotFoundError : IOError {
    using IOError::IOError;
};

}  // namespace gorath

/// Integrity-checked files (see SaveFile.h), optionally kept as numbered copies, "name.0" and so
/// on, that are written in rotation. Keeps no state, so threads may use it on files of their own.
namespace gorath::FileUtil {

using Path = std::filesystem::path;

struct SaveOptions {
    int offset = 0;
    int length = -1;     ///< -1 for all of the data after `offset`.
    int redundancy = 0;  ///< How many more copies than one each save writes.
    int slots = 0;       ///< How many numbers the copies rotate through.
    Path alternatePath;
    int alternateRedundancy = 0;
    int alternateSlots = 0;
    bool isPrivate = false;  ///< Readable by the user alone.
};

/// Each copy replaces its predecessor in one step, so that a failure or a power cut leaves the old
/// data or the new. Throws `IOError` only when no copy could be written.
void Save(const Path& path, ByteView data, std::string_view secret = {},
          const SaveOptions& options = {});

/// The data of the newest valid copy. Throws `FileNotFoundError` when there is no copy, and
/// `IOError` when none is valid.
Bytes Load(const Path& path, std::string_view secret = {}, const Path& alternatePath = {},
           bool useLastModifiedPathIfNoSlots = false);

std::optional<Bytes> TryLoadFile(const Path& path, std::string_view secret = {});

/// The numbered copies of `path` and, unless `slotsOnly`, the plain file. Newest first.
std::vector<Path> GetFilesForPath(const Path& path, bool slotsOnly = false);
/// -1 for a name that does not end in a number.
int GetSlotForPath(const Path& path);
/// With `fixTimestamps`, copies dated in the future are moved into the past, in their order.
int GetMostRecentSlot(const Path& path, bool fixTimestamps);

// Plain files, without the hash. All throw `IOError`.
void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer);
Bytes ReadAllBytes(const Path& filename);
void WriteAllBytes(const Path& filename, ByteView bytes);

/// A count and then the pairs, in the forms of BinaryForm.h. The reader takes them off the front of
/// `reader`, and throws `FormatError` when they are cut short.
using StringDictionary = OrderedMap<std::string, std::string>;
void WriteStringStringDictionary(Bytes& writer, const StringDictionary& dictionary);
StringDictionary ReadStringStringDictionary(ByteView& reader);

DateTime GetLastWriteTimeUtc(const Path& file);
void SetLastWriteTimeUtc(const Path& file, DateTime utcTime);

}  // namespace gorath::FileUtil
