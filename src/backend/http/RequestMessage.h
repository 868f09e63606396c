#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/http/Headers.h"
#include "backend/http/Response.h"
#include "base/codec/Uri.h"

namespace gorath {

/// One outcome that a request may be given to meet in place of the server's answer.
struct SimulatedRequestResult {
    /// The weight of this outcome among the others.
    float chance = 0;
    /// A socket error code to fail with; 0 for none.
    int socketError = 0;
    std::shared_ptr<IResponse> response;
};

/// All that is asked of a server, and how. A fetch works on a copy of it.
class RequestMessage {
public:
    RequestMessage(std::string_view method, Uri uri);

    const std::string& method() const { return verb; }
    static constexpr std::string_view protocol = "HTTP/1.1";

    /// After a fetch, where its redirects have led.
    const Uri& uri() const { return _uri; }
    /// Also sets "Host", which never has the port.
    void SetUri(Uri value);

    const std::optional<Bytes>& bytes() const { return _bytes; }
    /// Also sets "Date".
    void SetBytes(std::optional<Bytes> value);
    /// The body as text.
    std::string ToString() const {
        return _bytes ? Response::ContentAsString(*_bytes, headers) : "";
    }

    bool acceptGzip() const { return headers["Accept-Encoding"] == "gzip"; }
    void SetAcceptGzip(bool accept);

    /// For how many seconds the connection may wait for another request.
    float keepAlive() const { return _keepAlive; }
    void SetKeepAlive(float seconds);

    /// Raises `HTTPBackOffException` while the host is being left alone.
    void CheckBackOff() const;
    void UpdateBackOff(const Response& response) const;
    void UpdateBackOffError() const;

    Headers headers;
    std::uint32_t maxRedirectCount = 8;
    bool ignoreContentMD5 = true;
    bool ignoreCertificateErrors = false;
    /// In seconds; 0 for no limit.
    float timeout = 0;
    /// The limits of the doubling back-off after failures; a maximum of 0 switches it off.
    float minBackOffTime = 1;
    float maxBackOffTime = 0;
    /// Carried for whoever sets them; a fetch never applies them and always asks the server.
    float simulatedRequestLatency = 0;
    std::vector<SimulatedRequestResult> simulatedRequestResults;

private:
    std::string verb;
    Uri _uri;
    std::optional<Bytes> _bytes;
    float _keepAlive = 5;
};

}  // namespace gorath
