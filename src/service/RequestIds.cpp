/*
 * Keeps, for each world, the ids of requests whose last answer was a time-out or a failed
 * connection. Answered maintains that list, and Take reuses an id from it only while Repeat holds
 * the counter above zero.
 */
#include "service/RequestIds.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "base/codec/Guid.h"
#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"

namespace gorath {
namespace {

/// Requests whose answer went missing are few; the oldest are forgotten beyond this.
constexpr std::size_t unansweredKept = 16;

struct Unanswered {
    std::string request;
    std::string id;
};

struct RequestIdState {
    std::deque<Unanswered> unanswered;
    int repeating = 0;
};

RequestIdState& State() {
    return World::Get<RequestIdState>();
}

auto Find(RequestIdState& state, const std::string& request) {
    return std::ranges::find(state.unanswered, request, &Unanswered::request);
}

}  // namespace

std::string RequestIds::Take(const std::string& request) {
    RequestIdState& state = State();
    if (state.repeating > 0) {
        if (const auto found = Find(state, request); found != state.unanswered.end())
            return found->id;
    }
    return Guid::NewGuid().ToString();
}

// The old entry goes first, so a request has at most one, and a second time-out moves it to the
// back, away from the end that is trimmed.
void RequestIds::Answered(const std::string& request, const std::string& id,
                          const DownloadResult& result) {
    RequestIdState& state = State();
    if (const auto found = Find(state, request); found != state.unanswered.end())
        state.unanswered.erase(found);
    if (result != DownloadResult::TimedOut && result != DownloadResult::CouldNotConnectServer)
        return;
    state.unanswered.push_back({request, id});
    if (state.unanswered.size() > unansweredKept) state.unanswered.pop_front();
}

// The counter is up only while `retry` itself runs, so a Take made later gets a new id. The
// destructor lowers it even if `retry` throws.
void RequestIds::Repeat(const Action<>& retry) {
    struct Repeating {
        Repeating() { ++State().repeating; }
        ~Repeating() { --State().repeating; }
        Repeating(const Repeating&) = delete;
        Repeating& operator=(const Repeating&) = delete;
    } repeating;
    SafeInvoke(retry);
}

}  // namespace gorath
