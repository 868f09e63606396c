/*
 * Computes message digests as raw bytes through OpenSSL, with one helper that the three algorithms
 * share.
 */
#include "base/codec/Hash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace gorath::Hash {
namespace {

Bytes Digest(ByteView bytes, const EVP_MD* algorithm) {
    // The buffer must have its full size before `EVP_Digest` writes to it: 20 bytes for SHA-1, 32
    // for SHA-256.
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest is not available");
    }
    return digest;
}

}  // namespace

Bytes Md5(ByteView bytes) {
    return Digest(bytes, EVP_md5());
}

Bytes Sha1(ByteView bytes) {
    return Digest(bytes, EVP_sha1());
}

Bytes Sha256(ByteView bytes) {
    return Digest(bytes, EVP_sha256());
}

}  // namespace gorath::Hash
