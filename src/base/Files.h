#pragma once

#include <filesystem>
#include <string_view>

namespace gorath::Files {

/// Replaces a file in one step: whatever fails, even the power, a reader finds the old bytes or the
/// new. They are drafted under the name + ".tmp". A private file can be read by the user alone.
/// Throws `std::system_error`.
void Replace(const std::filesystem::path& path, std::string_view bytes, bool isPrivate = false);

/// Renames a file that cannot be read out of the way of new writes, keeping its bytes for whoever
/// wants to repair it: to the name + ".damaged", or + ".damaged-2" and so on when that is taken.
/// Returns the new name. Throws `std::system_error`.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace gorath::Files
