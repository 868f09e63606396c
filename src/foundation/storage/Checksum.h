#pragma once

#include <string_view>

#include "base/codec/Hash.h"

/// The digests that files are checked with. Safe from any thread.
namespace gorath::Checksum {

inline Bytes ComputeSHA1(ByteView bytes) {
    return Hash::Sha1(bytes);
}
// Texts are hashed as their UTF-8 bytes, the one encoding the program keeps texts in, so these take
// no encoding.
inline Bytes ComputeSHA1(std::string_view text) {
    return Hash::Sha1(AsBytes(text));
}
inline Bytes ComputeMD5(ByteView bytes) {
    return Hash::Md5(bytes);
}
inline Bytes ComputeMD5(std::string_view text) {
    return Hash::Md5(AsBytes(text));
}

}  // namespace gorath::Checksum
