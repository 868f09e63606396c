#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Bytes.h"
#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "foundation/storage/BinaryForm.h"

namespace gorath {

struct IOError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FileNotFoundError : IOError {
    using IOError::IOError;
};

/// No copy of a file could be read, and at least one is there but could not even be opened, or
/// its folder could not be listed, so nothing is known to be wrong with what it holds.
struct FileAccessError : IOError {
    using IOError::IOError;
};

}  // namespace gorath

/// Integrity-checked files (see SaveFile.h), optionally kept as numbered copies, "name.0" and so
/// on, that are written in rotation. Keeps no state, so threads may use it on files of their own.
namespace gorath::FileUtil {

using Path = std::filesystem::path;

/// The arguments of `Save` after the secret, by name, each with its default.
struct SaveOptions {
    int offset = 0;
    int length = -1;     ///< -1 for all of the data after `offset`.
    int redundancy = 0;  ///< How many more copies than one each save writes.
    int slots = 0;       ///< How many numbers the copies rotate through.
    Path alternatePath;
    int alternateRedundancy = 0;
    int alternateSlots = 0;
    /// Readable by the user alone, for files that hold tokens or receipts.
    bool isPrivate = false;
};

/// Each copy replaces its predecessor in one step, so that a failure or a power cut leaves the old
/// data or the new. Throws `IOError` only when no copy could be written.
/// `data` is a view, which cannot be missing; an empty `path` throws `std::invalid_argument`, and
/// an offset or length outside the data `std::out_of_range`.
void Save(const Path& path, ByteView data, std::string_view secret = {},
          const SaveOptions& options = {});

/// The data of the newest valid copy. Throws `FileNotFoundError` when there is no copy,
/// `FileAccessError` when none is valid and some could not be opened (or the folder could not be
/// listed), and `IOError` when every
/// copy is damaged. Either of the last two says why each copy failed.
Bytes Load(const Path& path, std::string_view secret = {}, const Path& alternatePath = {},
           bool useLastModifiedPathIfNoSlots = false);

std::optional<Bytes> TryLoadFile(const Path& path, std::string_view secret = {});

/// The numbered copies of `path` and, unless `slotsOnly`, the plain file. Newest first. Throws
/// `FileAccessError` when the folder is there but cannot be listed.
std::vector<Path> GetFilesForPath(const Path& path, bool slotsOnly = false);
/// -1 for a name that does not end in a number.
int GetSlotForPath(const Path& path);
/// With `fixTimestamps`, copies dated in the future are moved into the past, in their order.
int GetMostRecentSlot(const Path& path, bool fixTimestamps);

/// Null stands for a missing array: two missing ones are equal, and a missing one equals no other.
template <class T>
bool ArraysAreEqual(const std::vector<T>* a, const std::vector<T>* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

// Plain files, without the hash. All throw `IOError`.
void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer);
/// Fills `count` bytes of `buffer` from `offset` on.
void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer, std::size_t offset,
               std::size_t count);
Bytes ReadAllBytes(const Path& filename);
void WriteAllBytes(const Path& filename, ByteView bytes);

/// A count and then the pairs, in the forms of BinaryForm.h. The reader takes them off the front of
/// `reader`, and throws `FormatError` when they are cut short.
using StringDictionary = OrderedMap<std::string, std::string>;
void WriteStringStringDictionary(Bytes& writer, const StringDictionary& dictionary);
StringDictionary ReadStringStringDictionary(ByteView& reader);

// The same with the keys of an enumeration, each as its number in an int32, and values that are
// int32 numbers or texts.

template <class E, class Value>
    requires std::is_enum_v<E>
void WriteEnumDictionary(Bytes& writer, const OrderedMap<E, Value>& dictionary) {
    PutInteger(writer, static_cast<std::int32_t>(dictionary.size()));
    for (const auto& [key, value] : dictionary) {
        PutInteger(writer, static_cast<std::int32_t>(key));
        if constexpr (std::is_same_v<Value, std::string>) {
            PutText(writer, value);
        } else {
            PutInteger(writer, static_cast<std::int32_t>(value));
        }
    }
}

template <class E, class Value>
    requires std::is_enum_v<E>
OrderedMap<E, Value> ReadEnumDictionary(ByteView& reader) {
    OrderedMap<E, Value> dictionary;
    for (auto left = TakeInteger<std::int32_t>(reader); left > 0; --left) {
        const auto key = static_cast<E>(TakeInteger<std::int32_t>(reader));
        if constexpr (std::is_same_v<Value, std::string>) {
            dictionary[key] = TakeText(reader);
        } else {
            dictionary[key] = TakeInteger<std::int32_t>(reader);
        }
    }
    return dictionary;
}

template <class E>
void WriteEnumIntDictionary(Bytes& writer, const OrderedMap<E, int>& dictionary) {
    WriteEnumDictionary(writer, dictionary);
}
template <class E>
OrderedMap<E, int> ReadEnumIntDictionary(ByteView& reader) {
    return ReadEnumDictionary<E, int>(reader);
}
template <class E>
void WriteEnumStringDictionary(Bytes& writer, const OrderedMap<E, std::string>& dictionary) {
    WriteEnumDictionary(writer, dictionary);
}
template <class E>
OrderedMap<E, std::string> ReadEnumStringDictionary(ByteView& reader) {
    return ReadEnumDictionary<E, std::string>(reader);
}

DateTime GetLastWriteTimeUtc(const Path& file);
void SetLastWriteTimeUtc(const Path& file, DateTime utcTime);

// Lines marked as coming from this layer.
void LogError(std::string_view msg);
void LogWarning(std::string_view msg);
void Log(std::string_view msg);

}  // namespace gorath::FileUtil
