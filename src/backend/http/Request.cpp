/*
 * Runs a fetch on the calling thread or on a worker and settles who decides its outcome.
 * BeginFetch claims the request, then Fetch works on a copy of the message, gets an Outcome from
 * Exchange and stores it. Abort, SetResponse or SetException may decide first; they stop the
 * fetch's stop source, and Fetch then drops its own result. One mutex guards outcome and stop
 * source. It is not recursive, so state(), response() and exception() must not be called while it
 * is held.
 */
#include "backend/http/Request.h"

#include <system_error>

#include "backend/http/HTTPException.h"
#include "backend/http/internal/Exchange.h"
#include "backend/http/internal/NetworkThreads.h"
#include "base/net/Stream.h"
#include "base/reflect/TypeInfo.h"
#include "engine/scene/World.h"

namespace gorath {

void Request::FetchResponse() {
    Fetch(*this, BeginFetch("FetchResponse"), false);
}

void Request::FetchResponseAsync() {
    const std::stop_source fetch = BeginFetch("FetchResponseAsync");
    try {
        // The worker shares ownership of the request, so the request outlives a caller that lets
        // go of it. The message is copied here, before the thread starts, not on the worker.
        World::Get<http::NetworkThreads>().Start([self = shared_from_this(),
                                                  message = RequestMessage(*this),
                                                  fetch] { self->Fetch(message, fetch, true); });
    } catch (const std::system_error&) {
        SetException(std::make_exception_ptr(
            HTTPException("Could not queue asynchronous request worker thread")));
    } catch (const std::exception&) {
        SetException(std::current_exception());
    }
}

std::stop_source Request::BeginFetch(std::string_view caller) {
    const std::scoped_lock lock(mutex);
    if (outcome.state == RequestState::Waiting || outcome.state == RequestState::Reading) {
        throw std::logic_error(Format("Request.{0} called while already in process", caller));
    }
    outcome = {RequestState::Waiting};
    // A new source per fetch keeps a stopped earlier worker out: its own source stays stopped, so
    // its late result is still dropped.
    return currentFetch = std::stop_source();
}

void Request::Fetch(RequestMessage message, std::stop_source fetch, bool isWatched) {
    // Declared before the lock below and so destroyed after it is released. The destructor waits
    // for a callback running on another thread, and that callback needs the same mutex.
    const std::stop_callback onQuit(http::NetworkThreads::stopToken(),
                                    [this] { Abort(RequestState::Canceled); });
    Outcome result = Exchange(message, fetch, isWatched);

    const std::scoped_lock lock(mutex);
    if (fetch.stop_requested()) return;
    if (message.uri() != uri()) RequestMessage::operator=(std::move(message));
    outcome = std::move(result);
}

Request::Outcome Request::Exchange(RequestMessage& message, const std::stop_source& fetch,
                                   bool isWatched) {
    const auto onReading = [&] {
        const std::scoped_lock lock(mutex);
        if (!fetch.stop_requested()) outcome.state = RequestState::Reading;
    };
    Outcome failure{RequestState::TimedOut};
    try {
        Response response =
            http::Exchange(message, fetch.get_token(), onReading, [this] { return state(); }).Run();
        return {RequestState::Done, std::make_shared<Response>(std::move(response))};
    } catch (const HTTPBackOffException&) {
        // Returns past the back-off update below: a refusal because of back-off is no new failure
        // of the host and must not lengthen the wait.
        return {RequestState::Error, nullptr, std::current_exception()};
    } catch (const HTTPRequestCanceledException&) {
        // Past the time-out, unless it was stopped, and then the outcome is no longer ours.
    } catch (const NetTimeout&) {
        // The watch on the main thread runs out at this very moment; agree with it.
        if (!isWatched) failure = {RequestState::Error, nullptr, std::current_exception()};
    } catch (const std::exception&) {
        failure = {RequestState::Error, nullptr, std::current_exception()};
    }
    // A fetch aborted as TimedOut still counts against the host; one aborted as Canceled does not.
    if (!fetch.stop_requested() || state() != RequestState::Canceled) message.UpdateBackOffError();
    return failure;
}

void Request::Abort(RequestState finalState) {
    const std::scoped_lock lock(mutex);
    if (outcome.state != RequestState::Waiting && outcome.state != RequestState::Reading) return;
    outcome.state = finalState;
    // Stopping under the lock makes the decision atomic with the check in Fetch. Stop callbacks
    // run on this thread, inside this call, so they must not take the mutex.
    currentFetch.request_stop();
}

void Request::Replace(Outcome value) {
    const std::scoped_lock lock(mutex);
    outcome = std::move(value);
    currentFetch.request_stop();
}

void Request::SetResponse(Response value) {
    Replace({RequestState::Done, std::make_shared<Response>(std::move(value))});
}

void Request::SetException(std::exception_ptr error) {
    Replace({RequestState::Error, response(), std::move(error)});
}

RequestState Request::state() const {
    const std::scoped_lock lock(mutex);
    return outcome.state;
}

std::shared_ptr<IResponse> Request::response() const {
    const std::scoped_lock lock(mutex);
    return outcome.response;
}

std::exception_ptr Request::exception() const {
    const std::scoped_lock lock(mutex);
    return outcome.exception;
}

bool Request::isSuccessful() const {
    return state() == RequestState::Done && response()->category() == ResponseCategory::Successful;
}

std::string Request::statusMessage() const {
    try {
        if (exception()) std::rethrow_exception(exception());
    } catch (const std::exception& error) {
        // Keeps what follows the last colon, so "a::B" gives "B". Without a colon, rfind gives
        // npos, and npos + 1 wraps to 0, which keeps the whole name.
        const std::string type = TypeName(typeid(error));
        return Format("{0}: {1}", type.substr(type.rfind(':') + 1), error.what());
    }
    const auto answer = response();
    return answer ? Format("{0}: {1}", answer->status, answer->message) : EnumName(state());
}

}  // namespace gorath
