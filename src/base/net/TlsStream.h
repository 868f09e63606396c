#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/net/Certificate.h"
#include "base/net/Stream.h"

struct ssl_st;

namespace gorath {

/// The handshake failed, the server's certificate was refused, or a record was damaged.
struct TlsError : NetError {
    using NetError::NetError;
};

struct TlsOptions {
    /// Trusted beside the system's own roots.
    std::vector<Certificate> extraRoots{};
    /// Accepts any server: the traffic is then encrypted, but to nobody in particular.
    bool ignoreCertificateErrors = false;
};

/// The client's end of a TLS connection over another stream.
class TlsStream final : public Stream {
public:
    /// Shakes hands, and requires a trusted certificate that is made out to `host`.
    TlsStream(std::unique_ptr<Stream> transport, const std::string& host,
              const TlsOptions& options = {});

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;

private:
    /// Repeats a library call, carrying its records both ways, until it has done its work.
    /// Returns its count of bytes, or 0 when the peer closed first.
    int Drive(const std::function<int()>& call);
    void SendPending();
    bool ReceiveMore();
    std::string DescribeFailure() const;

    std::unique_ptr<Stream> transport;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> session;
};

}  // namespace gorath
