#pragma once

#include <optional>
#include <string_view>

#include "base/Bytes.h"

/// The layout of a save file: the SHA-1 of a secret followed by the data, and then the data, each
/// behind its length as a little-endian int32.
namespace gorath::SaveFile {

/// Far more than any record needs. A longer file is damaged, and is not even read.
inline constexpr std::size_t maxFileSize = 64 << 20;

Bytes Seal(ByteView data, std::string_view secret);

/// The data, or nothing when the hash does not match. Throws `FormatError` when a length is missing
/// or negative. Never allocates more than the size of `file`, whatever the lengths claim.
std::optional<Bytes> Unseal(ByteView file, std::string_view secret);

}  // namespace gorath::SaveFile
