#include "foundation/storage/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>

#include "base/Files.h"
#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"
#include "foundation/storage/BinaryForm.h"
#include "foundation/storage/SaveFile.h"

namespace gorath::FileUtil {
namespace {

namespace fs = std::filesystem;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

ByteView RangeOf(ByteView data, const SaveOptions& options) {
    if (options.offset < 0) throw std::out_of_range("offset");
    const std::ptrdiff_t available = std::ssize(data) - options.offset;
    const std::ptrdiff_t length = options.length == -1 ? available : options.length;
    if (length < 0 || length > available) throw std::out_of_range("length");
    return data.subspan(options.offset, length);
}

void AddTargets(std::vector<Path>& targets, const Path& path, int redundancy, int slots) {
    if (redundancy < 1 && slots < 1) return targets.push_back(path);
    int slot = GetMostRecentSlot(path, true);
    for (int copy = 0; copy <= redundancy; ++copy) {
        slot = slot < slots - 1 ? slot + 1 : 0;
        targets.push_back(path.string() + "." + std::to_string(slot));
    }
}

bool TryWrite(const Path& target, ByteView file, bool isPrivate) {
    try {
        Files::Replace(target, AsText(file), isPrivate);
        return true;
    } catch (const std::exception& error) {
        LogError("Error saving file: " + target.string() + ": " + error.what());
        return false;
    }
}

/// A copy that the system would not open or read, rather than one whose bytes are wrong.
struct CannotOpen : IOError {
    using IOError::IOError;
};

/// What the system said, as the end of a line about a file.
std::string SystemReason(std::string_view what) {
    const int error = errno;
    return std::string(what) + " (" + std::generic_category().message(error) + ')';
}

class Descriptor {
public:
    explicit Descriptor(const Path& path) : number(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

/// The whole file. Throws `CannotOpen` with the system's reason.
Bytes ReadCandidate(const Path& path) {
    const Descriptor file(path);
    if (file.number < 0) throw CannotOpen(SystemReason("cannot be opened"));
    struct stat info{};
    if (fstat(file.number, &info) != 0) throw CannotOpen(SystemReason("cannot be read"));
    if (static_cast<std::uintmax_t>(info.st_size) > SaveFile::maxFileSize)
        throw IOError("is damaged (The file is too long)");
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(file.number, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw CannotOpen(SystemReason("cannot be read"));
        // Shorter than it was a moment ago: what is there is checked as it is.
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

/// One copy's data, or why it failed ("cannot be opened (...)", "is damaged (...)"), and whether
/// it was the system that refused it.
struct Attempt {
    std::optional<Bytes> data;
    std::string problem;
    bool isRefused = false;
};

Attempt Failed(const Path& path, const std::string& problem, bool isRefused) {
    LogError("FileUtil.TryLoadFile: " + path.string() + ' ' + problem);
    return {std::nullopt, problem, isRefused};
}

Attempt TryCandidate(const Path& path, std::string_view secret) {
    try {
        std::optional<Bytes> data = SaveFile::Unseal(ReadCandidate(path), secret);
        if (data) return {std::move(data)};
        // Quietly: a file sealed under another secret is no fault of the disk's.
        return {std::nullopt, "is damaged (it is cut short, or its data does not match its hash)"};
    } catch (const CannotOpen& error) {
        return Failed(path, error.what(), true);
    } catch (const IOError& error) {
        return Failed(path, error.what(), false);
    } catch (const std::exception& error) {
        return Failed(path, "is damaged (" + std::string(error.what()) + ')', false);
    }
}

std::vector<Path> NewestFirst(const std::vector<Path>& files) {
    std::vector<std::pair<fs::file_time_type, Path>> dated;
    for (const Path& file : files) {
        std::error_code missing;
        const fs::file_time_type time = fs::last_write_time(file, missing);
        // One whose time cannot be read goes last, to be tried and reported rather than forgotten.
        if (!missing) dated.emplace_back(time, file);
        if (missing && fs::symlink_status(file, missing).type() != fs::file_type::not_found)
            dated.emplace_back(fs::file_time_type::min(), file);
    }
    // Copies of one save can share a time; the higher slot is then the later as a rule.
    std::ranges::sort(dated, std::greater());
    std::vector<Path> sorted;
    for (auto& [time, file] : dated) sorted.push_back(std::move(file));
    return sorted;
}

}  // namespace

void Save(const Path& path, ByteView data, std::string_view secret, const SaveOptions& options) {
    if (path.empty()) throw std::invalid_argument("path");
    const Bytes file = SaveFile::Seal(RangeOf(data, options), secret);
    if (file.size() > SaveFile::maxFileSize) throw std::out_of_range("length");

    std::vector<Path> targets;
    AddTargets(targets, path, options.redundancy, options.slots);
    if (!options.alternatePath.empty()) {
        AddTargets(targets, options.alternatePath, options.alternateRedundancy,
                   options.alternateSlots);
    }
    bool isSaved = false;
    for (const Path& target : targets) isSaved |= TryWrite(target, file, options.isPrivate);
    if (!isSaved) throw IOError("All attempts to write failed");
}

Bytes Load(const Path& path, std::string_view secret, const Path& alternatePath,
           bool useLastModifiedPathIfNoSlots) {
    if (path.empty()) throw std::invalid_argument("path");
    const bool slotsOnly = !alternatePath.empty() && useLastModifiedPathIfNoSlots;

    std::vector<Path> candidates = GetFilesForPath(path, slotsOnly);
    const auto more = std::back_inserter(candidates);
    if (!alternatePath.empty()) std::ranges::copy(GetFilesForPath(alternatePath, slotsOnly), more);
    if (slotsOnly) std::ranges::copy(NewestFirst({path, alternatePath}), more);

    std::vector<std::string> problems;
    bool isAnyRefused = false;
    for (const Path& candidate : candidates) {
        Attempt attempt = TryCandidate(candidate, secret);
        if (attempt.data) return std::move(*attempt.data);
        problems.push_back(candidate.string() + ' ' + attempt.problem);
        isAnyRefused |= attempt.isRefused;
    }
    if (candidates.empty()) throw FileNotFoundError("Could not find file " + path.string());
    const std::string why = Str::Join(problems, "; ");
    if (isAnyRefused) throw FileAccessError("No copy of the file could be read: " + why);
    throw IOError("File is corrupt along with all redundant files: " + why);
}

std::optional<Bytes> TryLoadFile(const Path& path, std::string_view secret) {
    return TryCandidate(path, secret).data;
}

std::vector<Path> GetFilesForPath(const Path& path, bool slotsOnly) {
    const std::string name = path.filename().string();
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::vector<Path> files;
    std::error_code missing;
    fs::directory_iterator entries(folder, missing);
    // A folder that is there but cannot be listed is not one without files: reading it as empty
    // would have its files taken for never written, and written over. Nor are they known to be
    // damaged: it is the system that refuses, as it does a file it will not open.
    if (missing && missing != std::errc::no_such_file_or_directory &&
        missing != std::errc::not_a_directory)
        throw FileAccessError("Cannot list the folder " + folder.string() + ": " +
                              missing.message());
    for (const fs::directory_entry& entry : entries) {
        const Path found = entry.path().filename();
        // Names are compared whole and with their case: on a disk that tells cases apart another
        // file's name, or one that merely begins the same ("Settings2.1" beside "Settings"), would
        // otherwise have its data loaded as this one's.
        const bool isCopy = found.stem() == name && GetSlotForPath(found) >= 0;
        const bool isPlain = !slotsOnly && found == name;
        // What the system will not even describe may be a file, and is not taken for none.
        std::error_code unknown;
        const bool isFile = entry.is_regular_file(unknown);
        if ((isCopy || isPlain) && (isFile || unknown)) files.push_back(entry.path());
    }
    return NewestFirst(files);
}

int GetSlotForPath(const Path& path) {
    const std::string extension = path.extension().string();
    return extension.empty() ? -1 : TryParse<int>(extension.substr(1)).value_or(-1);
}

int GetMostRecentSlot(const Path& path, bool fixTimestamps) {
    const std::vector<Path> files = GetFilesForPath(path);
    if (files.empty()) return -1;
    const TimeSpan ahead = GetLastWriteTimeUtc(files.front()) - DateTime::UtcNow();
    if (fixTimestamps && ahead > TimeSpan::Zero) {
        const TimeSpan shift = ahead + TimeSpan::FromMinutes(1);
        for (const Path& file : files) SetLastWriteTimeUtc(file, GetLastWriteTimeUtc(file) - shift);
    }
    return GetSlotForPath(files.front());
}

void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer) {
    if (!stream.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer))) {
        throw IOError("Attempted to read past the end of the stream");
    }
}

void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer, std::size_t offset,
               std::size_t count) {
    if (offset > buffer.size() || count > buffer.size() - offset) throw std::out_of_range("count");
    ReadFully(stream, buffer.subspan(offset, count));
}

Bytes ReadAllBytes(const Path& filename) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(filename, missing);
    if (missing) throw FileNotFoundError("Could not find file " + filename.string());
    std::ifstream stream(filename, std::ios::binary);
    if (!stream) throw IOError("Could not open file " + filename.string());
    Bytes bytes(size);
    ReadFully(stream, bytes);
    return bytes;
}

void WriteAllBytes(const Path& filename, ByteView bytes) {
    std::ofstream stream(filename, std::ios::binary | std::ios::trunc);
    stream << AsText(bytes);
    stream.close();
    if (!stream) throw IOError("Could not write file " + filename.string());
}

void WriteStringStringDictionary(Bytes& writer, const StringDictionary& dictionary) {
    PutInteger(writer, static_cast<std::int32_t>(dictionary.size()));
    for (const auto& [key, value] : dictionary) {
        PutText(writer, key);
        PutText(writer, value);
    }
}

StringDictionary ReadStringStringDictionary(ByteView& reader) {
    StringDictionary dictionary;
    for (auto left = TakeInteger<std::int32_t>(reader); left > 0; --left) {
        const std::string key = TakeText(reader);
        dictionary[key] = TakeText(reader);
    }
    return dictionary;
}

DateTime GetLastWriteTimeUtc(const Path& file) {
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    return DateTime::UnixEpoch +
           TimeSpan(std::chrono::floor<Ticks>(time.time_since_epoch()).count());
}

void LogError(std::string_view msg) {
    gorath::Log::Error("[FileUtil] " + std::string(msg));
}

void LogWarning(std::string_view msg) {
    gorath::Log::Warning("[FileUtil] " + std::string(msg));
}

void Log(std::string_view msg) {
    gorath::Log::Info("[FileUtil] " + std::string(msg));
}

void SetLastWriteTimeUtc(const Path& file, DateTime utcTime) {
    const std::chrono::sys_time<Ticks> time(Ticks((utcTime - DateTime::UnixEpoch).ticks()));
    fs::last_write_time(file, std::chrono::file_clock::from_sys(time));
}

}  // namespace gorath::FileUtil
