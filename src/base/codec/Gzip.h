#pragma once

#include <cstddef>
#include <functional>

#include "base/Bytes.h"
#include "base/FormatError.h"

/// The gzip format (RFC 1952).
namespace gorath::Gzip {

inline constexpr std::size_t DefaultLimit = 256 << 20;

Bytes Compress(ByteView bytes);
/// Streams that follow one another are joined. Throws `FormatError` when the data is damaged or
/// cut short, or unpacks to more than `limit` bytes.
Bytes Decompress(ByteView packed, std::size_t limit = DefaultLimit);
/// The same, handed to `sink` block by block as it unpacks, so that the whole is never held.
void DecompressInto(ByteView packed, const std::function<void(ByteView)>& sink,
                    std::size_t limit = DefaultLimit);

}  // namespace gorath::Gzip
