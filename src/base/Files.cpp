/*
 * Replaces files by way of a draft, and moves damaged ones aside under numbered names. Replace
 * writes the draft, forces it to disk and only then renames it over the target. MoveAside asks
 * Copies which numbers are taken, renames the file to a free one above them and lets
 * RemoveOlderCopies thin out the rest. CopyPath builds the names that CopyNumber reads back, so
 * the two must change together.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/Log.h"

namespace gorath::Files {

void Replace(const std::filesystem::path& path, std::string_view bytes, bool isPrivate) {
    // Lies in the target's own folder, since a rename cannot cross file systems.
    const std::string draft = path.string() + ".tmp";
    // A draft left by a crash would keep its old mode.
    if (isPrivate) unlink(draft.c_str());
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, isPrivate ? 0600 : 0666);
    // From here fclose also closes the descriptor; the deleter does not run for a null file.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    if (!file) {
        // Saved first, since close may overwrite errno. When fdopen failed, nothing else owns the
        // descriptor.
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        throw std::system_error(error, std::generic_category());
    }

    // Writing one item of the full size yields 1 only if all bytes were taken. An item of size 0
    // yields 0, hence the separate test for empty content.
    const bool isWritten =
        bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    // The flush hands the buffer to the system and fsync puts it on disk. Were the rename to come
    // first, a power failure could leave the final name on incomplete content.
    const bool isOnDisk =
        isWritten && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (isOnDisk && std::rename(draft.c_str(), path.c_str()) == 0) return;

    // Read before the draft is removed, which may itself set errno.
    const int error = errno;
    std::remove(draft.c_str());
    throw std::system_error(error, std::generic_category());
}

namespace {

namespace fs = std::filesystem;

constexpr std::string_view damagedSuffix = ".damaged";

/// The number of a damaged copy of `name`: 1 for "name.damaged", N for "name.damaged-N", and
/// nothing for any other name.
std::optional<int> CopyNumber(const std::string& name, const std::string& found) {
    const std::string first = name + std::string(damagedSuffix);
    if (found == first) return 1;
    if (!found.starts_with(first + '-')) return std::nullopt;
    const std::string_view digits = std::string_view(found).substr(first.size() + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // For "a.damaged-3" this gives 3, while endings such as "-", "-1", "-03" and "-3x" are
    // refused, so each number has one spelling. An empty ending already fails in from_chars,
    // before front is reached.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 2 ||
        digits.front() == '0')
        return std::nullopt;
    return number;
}

fs::path CopyPath(const fs::path& path, int number) {
    fs::path aside = path;
    aside += std::string(damagedSuffix) + (number == 1 ? "" : "-" + std::to_string(number));
    return aside;
}

/// The numbers of the copies that are there, lowest first. Nothing when the folder cannot be
/// listed, though a rename in it may still work.
std::optional<std::vector<int>> Copies(const fs::path& path) {
    // A bare file name has an empty parent, which stands for the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string name = path.filename().string();
    std::vector<int> numbers;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (const auto number = CopyNumber(name, entry->path().filename().string()))
            numbers.push_back(*number);
    }
    // A listing that broke off halfway is dropped whole, so no copy is removed on the strength of
    // a partial one.
    if (error) return std::nullopt;
    std::ranges::sort(numbers);
    return numbers;
}

void RemoveOlderCopies(const fs::path& path, std::vector<int> numbers) {
    std::ranges::sort(numbers);
    // Signed, so that two copies with three kept give -1 and the loop does not run. Copies 1, 2, 5
    // and 6 give 1, and only number 1 goes.
    const auto older = std::ssize(numbers) - keptDamagedCopies;
    for (std::ptrdiff_t index = 0; index < older; ++index) {
        const fs::path copy = CopyPath(path, numbers[index]);
        std::error_code error;
        fs::remove(copy, error);
        if (error) {
            Log::Warning("Could not remove " + copy.string() + ", an older damaged copy of " +
                         path.string() + ": " + error.message());
        } else {
            Log::Warning("Removed " + copy.string() + ", an older damaged copy of " +
                         path.string() + ": only the newest " + std::to_string(keptDamagedCopies) +
                         " are kept");
        }
    }
}

}  // namespace

fs::path MoveAside(const fs::path& path) {
    const std::optional<std::vector<int>> listed = Copies(path);
    std::vector<int> numbers = listed.value_or(std::vector<int>{});
    // Gaps stay unfilled, so a higher number means a newer copy: after 1 and 4 comes 5. Without a
    // listing the search probes upwards from 1.
    for (int number = numbers.empty() ? 1 : numbers.back() + 1;; ++number) {
        const fs::path aside = CopyPath(path, number);
        std::error_code error;
        // Does not follow links, so a dangling link also counts as a name in use.
        const auto status = fs::symlink_status(aside, error);
        // Tested before the error code, which may be set for a missing file too.
        if (status.type() == fs::file_type::not_found) {
            fs::rename(path, aside);
            numbers.push_back(number);
            // Without a listing, what else is there is not known, and nothing is removed.
            if (listed) RemoveOlderCopies(path, numbers);
            return aside;
        }
        if (error) throw std::system_error(error, "Cannot move aside " + path.string());
        // Never over an earlier one, which is a damaged file kept, too.
    }
}

}  // namespace gorath::Files
