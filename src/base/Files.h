#pragma once

#include <filesystem>
#include <string_view>

namespace gorath::Files {

/// Replaces a file in one step: whatever fails, even the power, a reader finds the old bytes or the
/// new. They are drafted under the name + ".tmp". A private file can be read by the user alone.
/// Throws `std::system_error`.
void Replace(const std::filesystem::path& path, std::string_view bytes, bool isPrivate = false);

}  // namespace gorath::Files
