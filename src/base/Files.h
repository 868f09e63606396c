#pragma once

#include <filesystem>
#include <string_view>

namespace gorath::Files {

/// Replaces a file in one step: whatever fails, even the power, a reader finds the old bytes or the
/// new. They are drafted under the name + ".tmp". A private file can be read by the user alone.
/// Throws `std::system_error`.
void Replace(const std::filesystem::path& path, std::string_view bytes, bool isPrivate = false);

/// How many damaged copies of one file `MoveAside` keeps: the newest three. Damage that comes back
/// at every start would otherwise leave one more each time, for ever.
inline constexpr int keptDamagedCopies = 3;

/// Renames a file that cannot be read out of the way of new writes, keeping its bytes for whoever
/// wants to repair it: to the name + ".damaged" for the first, then + ".damaged-2", "-3" and so on,
/// each numbered one past the newest copy there is. Never renames over a copy. Of the copies, the
/// `keptDamagedCopies` with the highest numbers stay; the others are removed, and the log says so.
/// Returns the new name. Throws `std::system_error` when the file could not be renamed.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace gorath::Files
