#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

#include "backend/http/RequestMessage.h"
#include "base/Action.h"
#include "base/reflect/Enum.h"
#include "engine/scene/Task.h"

namespace gorath {

GORATH_NAMED_ENUM(RequestState, None, Waiting, Reading, Done, Canceled, TimedOut, Error);

/// The parts of `Request::CreateDump`, to be combined with `|`.
namespace RequestDumpOption {
inline constexpr int STATUS = 1;
inline constexpr int REQUEST_HEADERS = 2;
inline constexpr int REQUEST_BODY = 4;
inline constexpr int RESPONSE_HEADERS = 8;
inline constexpr int RESPONSE_BODY = 16;
inline constexpr int ALL_REQUEST = REQUEST_HEADERS | REQUEST_BODY;
inline constexpr int ALL_RESPONSE = RESPONSE_HEADERS | RESPONSE_BODY;
inline constexpr int ALL = STATUS | ALL_REQUEST | ALL_RESPONSE;
}  // namespace RequestDumpOption

/// An HTTP request with the outcome of its last fetch. Made by `HTTPFactory`, and shared with the
/// worker that fetches it. A fetch never raises: it ends in a state, and the first final state
/// wins.
///
/// While a fetch is under way, the owner may use only the state, the response and the exception.
class Request : public RequestMessage, public std::enable_shared_from_this<Request> {
public:
    using RequestMessage::RequestMessage;

    // Both raise `std::logic_error` while a fetch is under way.
    void FetchResponse();
    void FetchResponseAsync();

    RequestState state() const;
    std::shared_ptr<IResponse> response() const;
    std::exception_ptr exception() const;
    bool isFinished() const { return state() >= RequestState::Done; }
    bool isSuccessful() const;
    /// The exception, else the status, else the state, in words.
    std::string statusMessage() const;

    /// Ends a fetch that is still under way as `Canceled` or `TimedOut`.
    void Abort(RequestState finalState);
    // These two replace the outcome.
    void SetResponse(Response value);
    void SetException(std::exception_ptr error);

    Request& WithTimeout(float seconds);
    Request& WithKeepAlive(float seconds);
    Request& WithMinBackOffTime(float seconds);
    Request& WithMaxBackOffTime(float seconds);
    Request& WithIgnoreCertificateErrors(bool ignore);
    Request& WithIgnoreContentMD5(bool ignore);
    Request& WithSimulatedRequestLatency(float seconds);
    Request& WithSimulatedRequestResults(std::vector<SimulatedRequestResult> results);
    Request& WithHeader(std::string_view key, std::string_view value);
    Request& WithHeaders(const Headers::Pairs& map);
    Request& WithContent(Bytes content, std::string_view contentType);
    Request& WithContent(std::string_view text, std::string_view contentType);

    // Shortcuts for `WebClient::SendRequest` and `WebClient::SendRequestAsync`.
    Request& Send(bool enableCache = true, bool useCacheOnError = false);
    Request& ThenMakeTheRequest(bool enableCache = true, bool useCacheOnError = false) {
        return Send(enableCache, useCacheOnError);
    }
    TaskHandle SendAsync(Action<const std::shared_ptr<Request>&, bool> onComplete = {},
                         bool enableCache = true, bool useCacheOnError = false);
    TaskHandle ThenMakeTheRequestAsync(
        Action<const std::shared_ptr<Request>&, bool> onComplete = {}, bool enableCache = true,
        bool useCacheOnError = false) {
        return SendAsync(std::move(onComplete), enableCache, useCacheOnError);
    }

    /// A text for logs. It never shows the value of "Authorization": that is the player's token,
    /// and logs are read, kept and sent on by people who must not hold it.
    std::string CreateDump(int options) const;

private:
    struct Outcome {
        RequestState state = RequestState::None;
        std::shared_ptr<IResponse> response;
        std::exception_ptr exception;
    };

    std::stop_source BeginFetch(std::string_view caller);
    void Fetch(RequestMessage message, std::stop_source fetch, bool isWatched);
    Outcome Exchange(RequestMessage& message, const std::stop_source& fetch, bool isWatched);
    void Replace(Outcome value);

    mutable std::mutex mutex;
    Outcome outcome;
    /// Stopped as soon as anyone but its worker decides the outcome.
    std::stop_source currentFetch{std::nostopstate};
};

/// A request as its callers hold it.
using IRequest = Request;
using RequestPtr = std::shared_ptr<IRequest>;

namespace HTTPFactory {

RequestPtr CreateRequest(std::string_view method, Uri uri);
RequestPtr CreateRequest(std::string_view method, Uri uri, Bytes bytes);
/// The address as text, which must be absolute: `FormatError` otherwise.
RequestPtr CreateRequest(std::string_view method, std::string_view uri);
RequestPtr CreateRequest(std::string_view method, std::string_view uri, Bytes bytes);
RequestPtr CreateGet(Uri uri);
RequestPtr CreatePost(Uri uri);
RequestPtr CreatePut(Uri uri);
RequestPtr CreateDelete(Uri uri);

inline Response CreateResponse(Headers headers = {}, Bytes bytes = {}) {
    return {.headers = std::move(headers), .bytes = std::move(bytes)};
}

inline Response CreateResponse(int status, std::string message, Headers headers, Bytes bytes) {
    return {.status = status,
            .message = std::move(message),
            .headers = std::move(headers),
            .bytes = std::move(bytes)};
}

}  // namespace HTTPFactory

}  // namespace gorath
