#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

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

/// Unpacks as it is read, so that only what the reader asks for is ever made. Like `Decompress`,
/// it joins streams that follow one another and throws `FormatError` on damaged data.
class Reader {
public:
    explicit Reader(Bytes packed, std::size_t limit = DefaultLimit);
    ~Reader();
    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;

    /// Fills what it can of `buffer` and returns how much; 0 only once everything has been read.
    std::size_t Read(std::span<std::uint8_t> buffer);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace gorath::Gzip
