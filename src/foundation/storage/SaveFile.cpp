/*
 * Both directions get the hash from `HashOf`, and `TakeBlock` reads what `AppendBlock` wrote.
 * Changing the hash input or the block layout therefore keeps files sealed earlier from opening.
 */
#include "foundation/storage/SaveFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/FormatError.h"
#include "foundation/storage/Checksum.h"

namespace gorath::SaveFile {
namespace {

constexpr std::size_t lengthSize = 4;
// A larger length would have the top bit of its int32 set, and so read as negative.
constexpr std::size_t maxLength = std::numeric_limits<std::int32_t>::max();

Bytes HashOf(ByteView data, std::string_view secret) {
    Bytes input = ToBytes(secret);
    input.insert(input.end(), data.begin(), data.end());
    return Checksum::ComputeSHA1(input);
}

void AppendBlock(Bytes& file, ByteView block) {
    if (block.size() > maxLength) throw std::out_of_range("length");
    for (std::size_t i = 0; i < lengthSize; ++i) {
        file.push_back(static_cast<std::uint8_t>(block.size() >> (8 * i)));
    }
    file.insert(file.end(), block.begin(), block.end());
}

/// Nothing when the file ends before the block does.
std::optional<ByteView> TakeBlock(ByteView& rest) {
    if (rest.size() < lengthSize) throw FormatError("The file ends before a length field");
    std::size_t length = 0;
    for (std::size_t i = 0; i < lengthSize; ++i) length |= std::size_t{rest[i]} << (8 * i);
    if (length > maxLength) throw FormatError("A length field is negative");
    // Cut to what is there: with 10 bytes left and a length of 100, the block is 6 bytes, `rest`
    // ends up empty and the result is nothing.
    const ByteView block = rest.subspan(lengthSize, std::min(length, rest.size() - lengthSize));
    rest = rest.subspan(lengthSize + block.size());
    return block.size() == length ? std::optional(block) : std::nullopt;
}

}  // namespace

// Data of 5 bytes gives a file of 33: 4 + 20 for the hash, then 4 + 5.
Bytes Seal(ByteView data, std::string_view secret) {
    Bytes file;
    AppendBlock(file, HashOf(data, secret));
    AppendBlock(file, data);
    return file;
}

std::optional<Bytes> Unseal(ByteView file, std::string_view secret) {
    const std::optional<ByteView> hash = TakeBlock(file);
    // After a file cut inside its hash, this call finds no length field and throws, so only a cut
    // in the data itself returns nothing.
    const std::optional<ByteView> data = TakeBlock(file);
    if (!hash || !data || !std::ranges::equal(*hash, HashOf(*data, secret))) return std::nullopt;
    return Bytes(data->begin(), data->end());
}

}  // namespace gorath::SaveFile
