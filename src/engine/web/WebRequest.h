#pragma once

#include <future>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace gorath {

/// One plain GET of an http or https address, run on a worker and polled from the main thread:
///
///     WebRequest request(url);
///     while (!request.isDone()) co_await NextFrame();
///
/// Redirects are followed. A "data:" address is answered at once, without a network. Nothing is
/// thrown: every failure, a status outside 2xx included, is an `error`. Destroying it cancels it.
class WebRequest {
public:
    explicit WebRequest(std::string url);
    WebRequest(WebRequest&&) = default;
    ~WebRequest();

    const std::string& url() const { return address; }
    bool isDone() const;

    /// These are empty or zero until the request is done; `error` stays empty on success.
    const std::string& error() const { return outcome().error; }
    int status() const { return outcome().status; }
    std::string_view text() const { return outcome().body; }
    ByteView bytes() const { return AsBytes(text()); }

    struct Outcome {
        int status = 0;
        std::string body{};
        std::string error{};
    };

private:
    const Outcome& outcome() const;

    std::string address;
    std::stop_source cancellation;
    std::shared_future<Outcome> result;
};

}  // namespace gorath
