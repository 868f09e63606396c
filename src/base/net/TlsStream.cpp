/*
 * Runs OpenSSL over any `Stream` by keeping it away from the network. The library reads and writes
 * encrypted records in two memory buffers, and `Drive` moves them: `SendPending` empties the
 * outgoing one into the transport, and `ReceiveMore` fills the incoming one. The handshake, `Read`
 * and `Write` all go through `Drive`, so they share its rules for errors and closing.
 */
#include "base/net/TlsStream.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <array>
#include <utility>

#include "base/text/Str.h"

namespace gorath {
namespace {

constexpr std::size_t recordSize = 16384;

// OpenSSL takes lengths as int. A write of 40000 bytes goes out as 16384, 16384 and 7232.
int CappedSize(std::size_t size) {
    return static_cast<int>(std::min(size, recordSize));
}

void Require(bool succeeded) {
    if (!succeeded) throw TlsError("Cannot set up TLS");
}

void ExpectPeer(SSL* session, const std::string& name) {
    // An address is checked as an address, and is never sent as a server name.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), name.c_str()) == 1) return;
    // An empty name is refused because OpenSSL would take it as a request for no name check at
    // all.
    Require(!name.empty() && SSL_set1_host(session, name.c_str()) == 1);
    // Names the wanted host in the handshake, so a server with several sites can pick the matching
    // certificate.
    Require(SSL_set_tlsext_host_name(session, name.c_str()) == 1);
}

}  // namespace

TlsStream::TlsStream(std::unique_ptr<Stream> transport, const std::string& host,
                     const TlsOptions& options)
    : transport(std::move(transport)), session(nullptr, SSL_free) {
    // Needed only while the session is set up: `SSL_new` takes its own reference. The settings
    // must be made before that call, since the session copies them.
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                               SSL_CTX_free);
    Require(context != nullptr);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_verify(context.get(),
                       options.ignoreCertificateErrors ? SSL_VERIFY_NONE : SSL_VERIFY_PEER,
                       nullptr);
    SSL_CTX_set_default_verify_paths(context.get());
    for (const Certificate& root : options.extraRoots) {
        Require(X509_STORE_add_cert(SSL_CTX_get_cert_store(context.get()), root.native.get()) == 1);
    }

    session.reset(SSL_new(context.get()));
    Require(session != nullptr);
    // The library only ever sees memory, so time-outs and cancelling stay with the transport.
    SSL_set_bio(session.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    // Must come before the handshake, which is when the certificate is checked against the name.
    ExpectPeer(session.get(), std::string(Str::Trim(host, "[]")));
    if (Drive([this] { return SSL_connect(session.get()); }) == 0)
        throw TlsError("The server closed during the TLS handshake");
}

std::size_t TlsStream::Read(std::span<std::uint8_t> buffer) {
    return static_cast<std::size_t>(
        Drive([&] { return SSL_read(session.get(), buffer.data(), CappedSize(buffer.size())); }));
}

void TlsStream::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const int count =
            Drive([&] { return SSL_write(session.get(), bytes.data(), CappedSize(bytes.size())); });
        if (count == 0) throw NetError("Cannot send: the server has closed");
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

int TlsStream::Drive(const std::function<int()>& call) {
    do {
        // `SSL_get_error` also looks at this thread's error queue, so a stale entry could make a
        // good call look failed.
        ERR_clear_error();
        const int result = call();
        const int status = SSL_get_error(session.get(), result);
        // The peer has announced the end of its data, which is a normal close.
        if (status == SSL_ERROR_ZERO_RETURN) return 0;
        // An empty incoming buffer shows up as `SSL_ERROR_WANT_READ`. Throwing before any further
        // library call leaves the queue intact for `DescribeFailure`.
        if (status != SSL_ERROR_NONE && status != SSL_ERROR_WANT_READ)
            throw TlsError(DescribeFailure());
        // Must come before receiving: the server answers only what it has been sent, so both ends
        // would otherwise wait. It also runs after a finished call, which may have left records
        // such as the written data.
        SendPending();
        if (status == SSL_ERROR_NONE) return result;
    } while (ReceiveMore());
    return 0;
}

void TlsStream::SendPending() {
    Bytes pending(BIO_ctrl_pending(SSL_get_wbio(session.get())));
    if (pending.empty()) return;
    BIO_read(SSL_get_wbio(session.get()), pending.data(), static_cast<int>(pending.size()));
    transport->Write(pending);
}

bool TlsStream::ReceiveMore() {
    // One read may bring part of a record or several. That needs no care here, as `Drive` repeats
    // the call until the library has enough.
    std::array<std::uint8_t, recordSize> block;
    const std::size_t count = transport->Read(block);
    return count > 0 && BIO_write(SSL_get_rbio(session.get()), block.data(), CappedSize(count)) > 0;
}

std::string TlsStream::DescribeFailure() const {
    // A refused certificate is looked for first, since its verdict tells more than the general
    // error in the queue.
    if (const long verdict = SSL_get_verify_result(session.get()); verdict != X509_V_OK) {
        return std::string("The server's certificate was refused: ") +
               X509_verify_cert_error_string(verdict);
    }
    const char* reason = ERR_reason_error_string(ERR_get_error());
    // The reason is null when the library has no text for the code, and a string cannot be built
    // from null.
    return std::string("TLS failed: ") + (reason ? reason : "unknown reason");
}

}  // namespace gorath
