#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

#include <functional>

#include "backend/http/RequestMessage.h"
#include "base/Action.h"

namespace gorath {
enum class RequestState;
}  // namespace gorath

namespace gorath::http {

/// Carries one request to its final response, through stale connections and redirects.
class Exchange {
public:
    /// `onReading` is called when the request has been written. After a stop, `readState` tells
    /// what the request's holder made of it; without one a stop reads as a cancel.
    Exchange(RequestMessage& message, std::stop_token stop, Action<> onReading,
             std::function<RequestState()> readState = {});

    /// Blocks, and leaves the message as the redirects have changed it. Raises
    /// `HTTPRequestCanceledException` after a stop or past the time-out, and otherwise what went
    /// wrong.
    Response Run();

private:
    /// Empty when an idle connection turned out to be dead, and another is to be tried.
    std::optional<Response> TryHop();
    Bytes Serialise() const;
    bool FollowRedirect(const Response& response);
    void Checkpoint(int step) const;

    RequestMessage& message;
    std::stop_token stop;
    Action<> onReading;
    std::function<RequestState()> readState;
    std::chrono::steady_clock::time_point _startTime = std::chrono::steady_clock::now();
};

}  // namespace gorath::http
