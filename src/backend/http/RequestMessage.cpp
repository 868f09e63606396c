/*
 * Keeps the headers that depend on a request's fields in step with them, and ties the request to
 * the back-off of its host. That wait is kept by host name in http::Hosts, not in the message:
 * CheckBackOff reads it, and the two update methods set or clear it after an answer or a failure.
 */
#include "backend/http/RequestMessage.h"

#include "backend/http/HTTPException.h"
#include "backend/http/internal/Hosts.h"
#include "base/text/Str.h"

namespace gorath {

RequestMessage::RequestMessage(std::string_view method, Uri uri) : verb(Str::ToUpper(method)) {
    SetAcceptGzip(true);
    SetUri(std::move(uri));
}

void RequestMessage::SetUri(Uri value) {
    _uri = std::move(value);
    headers.Set("Host", _uri.host());
}

void RequestMessage::SetBytes(std::optional<Bytes> value) {
    _bytes = std::move(value);
    headers.Set("Date", DateTime::UtcNow());
}

void RequestMessage::SetAcceptGzip(bool accept) {
    if (accept) {
        headers.Set("Accept-Encoding", "gzip");
    } else {
        headers.Remove("Accept-Encoding");
    }
}

void RequestMessage::SetKeepAlive(float seconds) {
    _keepAlive = seconds;
    // Up to a millisecond counts as no keep-alive. Above that the header can go, since HTTP/1.1
    // keeps connections open by default.
    if (seconds <= 0.001f) {
        headers.Set("Connection", "close");
    } else {
        headers.Remove("Connection");
    }
}

void RequestMessage::CheckBackOff() const {
    const double seconds = http::Hosts::GetBackOffSeconds(_uri.host());
    if (seconds <= 0) return;
    throw HTTPBackOffException(
        Format("{0} is busy, cannot make request at this time (waiting {1} more seconds)",
               _uri.host(), seconds));
}

void RequestMessage::UpdateBackOff(const Response& response) const {
    // Just 500 and 503 count as a busy host; any other answer, even a 404, ends its back-off.
    if (response.status != HTTPStatus::INTERNAL_SERVER_ERROR &&
        response.status != HTTPStatus::SERVICE_UNAVAILABLE) {
        return http::Hosts::DontBackOff(_uri.host());
    }
    // A missing header gives MinValue, which is past, so the doubling back-off applies. A future
    // time is obeyed even when maxBackOffTime is 0.
    const DateTime until = response.headers.Get("Retry-After", DateTime::MinValue, true);
    if (until > DateTime::UtcNow()) return http::Hosts::BackOff(_uri.host(), until);
    UpdateBackOffError();
}

void RequestMessage::UpdateBackOffError() const {
    if (maxBackOffTime > 0) http::Hosts::BackOff(_uri.host(), minBackOffTime, maxBackOffTime);
}

}  // namespace gorath
