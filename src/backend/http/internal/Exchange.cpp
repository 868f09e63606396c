#include "backend/http/internal/Exchange.h"

#include <algorithm>

#include "backend/http/HTTPException.h"
#include "backend/http/Request.h"
#include "backend/http/internal/Connection.h"
#include "backend/http/internal/ResponseReader.h"
#include "base/math/Math.h"
#include "base/text/Str.h"
#include "base/text/Utf8.h"

namespace gorath::http {
namespace {

int ToMilliseconds(float seconds) {
    return seconds > 0 ? std::max(1, Math::ToInt(seconds * 1000)) : 0;
}

/// One field of the head, as ASCII. A line break is refused rather than written: a value that
/// carried one would add headers, or a whole request, of its own.
std::string HeadText(std::string_view text) {
    if (text.find_first_of("\r\n") != text.npos)
        throw HTTPException("Line break in a request header");
    std::string ascii;
    text = Str::Trim(text);
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = Utf8::Next(text, at);
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return ascii;
}

bool AllowsReuse(const Headers& headers) {
    return headers["Connection"] != "close";
}

}  // namespace

Exchange::Exchange(RequestMessage& message, std::stop_token stop, Action<> onReading,
                   std::function<RequestState()> readState)
    : message(message),
      stop(std::move(stop)),
      onReading(std::move(onReading)),
      readState(std::move(readState)) {}

Response Exchange::Run() {
    for (std::uint32_t redirects = 0;;) {
        message.CheckBackOff();
        std::optional<Response> response = TryHop();
        if (!response) continue;
        if (!FollowRedirect(*response)) {
            Checkpoint(4);
            return std::move(*response);
        }
        if (++redirects > message.maxRedirectCount) throw HTTPException("Too many redirects");
    }
}

std::optional<Response> Exchange::TryHop() {
    const Bytes bytes = Serialise();
    const Uri& uri = message.uri();
    const int timeout = ToMilliseconds(message.timeout);
    auto connection = Connection::Open({uri.host(), uri.port(), uri.scheme() == "https", timeout,
                                        timeout, message.ignoreCertificateErrors},
                                       stop);
    ResponseReader reader(
        connection->GetStream(),
        {message.method() == "HEAD", message.ignoreContentMD5, [this] { Checkpoint(4); }});

    Response response;
    try {
        Checkpoint(2);
        connection->GetStream().Write(bytes);
        Checkpoint(3);
        onReading();
        response = reader.ReadFromStream();
    } catch (const HTTPRequestCanceledException&) {
        throw;
    } catch (const std::exception&) {
        // A dead idle connection is retried whatever the method, but only while no reply has begun:
        // once it has, the server has acted, and asking again could repeat a purchase or a grant.
        // After a stop the request is not to start again either.
        if (connection->reused() && !reader.hasBegun() && !stop.stop_requested())
            return std::nullopt;
        throw;
    }

    // Outside the guarded section on purpose: it only notes the host's state from a reply read
    // whole, cannot fail, and a reply that has begun would not be retried in any case.
    message.UpdateBackOff(response);
    if (!reader.hasLeftovers() && AllowsReuse(message.headers) && AllowsReuse(response.headers)) {
        Connection::KeepAlive(std::move(connection), ToMilliseconds(message.keepAlive()));
    }
    return response;
}

Bytes Exchange::Serialise() const {
    std::string head = HeadText(message.method()) + " " + message.uri().pathAndQuery() + " ";
    head.append(RequestMessage::protocol).append("\r\n");
    for (const auto& [name, value] : message.headers) {
        head += HeadText(name) + ":" + HeadText(value) + "\r\n";
    }
    const ByteView body = message.bytes() ? ByteView(*message.bytes()) : ByteView();
    const bool needsLength =
        !body.empty() || message.method() == "POST" || message.method() == "PUT";
    if (needsLength && message.headers["Content-Length"].empty()) {
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    Bytes bytes = ToBytes(head + "\r\n");
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

bool Exchange::FollowRedirect(const Response& response) {
    using namespace HTTPStatus;
    const int status = response.status;
    if (status != MOVED_PERMANENTLY && status != FOUND && status != TEMPORARY_REDIRECT)
        return false;

    const Uri& from = message.uri();
    const Uri to(response.headers["Location"]);
    if (from.scheme() == "https" && to.scheme() != "https") {
        throw HTTPSecurityException("Redirects from secure to insecure sites are not allowed");
    }
    // The other headers go along, but the access token is for the host that was asked, and is not
    // handed to whichever host a reply points at.
    if (to.host() != from.host() || to.port() != from.port())
        message.headers.Remove("Authorization");
    message.SetUri(to);
    return true;
}

void Exchange::Checkpoint(int step) const {
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - _startTime;
    RequestState state = RequestState::Waiting;
    if (message.timeout > 0 && elapsed.count() > message.timeout) {
        state = RequestState::TimedOut;
    } else if (stop.stop_requested()) {
        state = readState ? readState() : RequestState::Canceled;
    }
    switch (state) {
        case RequestState::Canceled:
            throw HTTPRequestCanceledException(Format("Request was canceled (at step {0})", step));
        case RequestState::TimedOut:
            throw HTTPRequestCanceledException(Format(
                "Request was canceled because it failed to complete in time (at step {0})", step));
        case RequestState::Done:
        case RequestState::Error:
            throw HTTPException(Format("Unexpected request state (at step {0})", step));
        case RequestState::None:
        case RequestState::Waiting:
        case RequestState::Reading:
            // A stop whose holder has not yet settled the state still ends the fetch.
            if (stop.stop_requested()) {
                throw HTTPRequestCanceledException(
                    Format("Request was canceled (at step {0})", step));
            }
    }
}

}  // namespace gorath::http
