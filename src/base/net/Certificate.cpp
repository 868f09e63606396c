/*
 * Turns encoded bytes into a shared OpenSSL certificate, trying PEM first and then DER.
 */
#include "base/net/Certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include "base/FormatError.h"

namespace gorath {

Certificate::Certificate(ByteView encoded) {
    const int size = static_cast<int>(encoded.size());
    // A view over the caller's bytes, not a copy; it is needed only while reading.
    const std::unique_ptr<BIO, int (*)(BIO*)> text(BIO_new_mem_buf(encoded.data(), size), BIO_free);
    X509* read = text ? PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr) : nullptr;
    // `d2i_X509` moves the pointer it is given, so it gets a local one.
    if (const std::uint8_t* binary = encoded.data(); !read && binary)
        read = d2i_X509(nullptr, &binary, size);
    // A failed PEM attempt leaves errors queued on this thread even when DER then succeeds, and
    // they could confuse a later OpenSSL call.
    ERR_clear_error();
    if (!read) throw FormatError("The data is not a certificate");
    // The deleter is stored with the pointer, so users of the header can destroy copies knowing
    // only the forward declaration.
    native.reset(read, X509_free);
}

}  // namespace gorath
