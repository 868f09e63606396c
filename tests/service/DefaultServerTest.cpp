/*
 * Checks that a plain DefaultServer refuses the calls listed by GORATH_REFUSED_SERVICE_CALLS with
 * an error that names the call, leaves a watched video bundle unanswered and keeps the time it is
 * given. Macros turn the list into an array of functions, so a call added to the list is tested
 * without a new test.
 */
#include "service/DefaultServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "base/codec/Guid.h"
#include "platform/purchases/Purchase.h"
#include "service/records/CoreGameRequests.h"

namespace gorath {
namespace {

/// Calls `send` with a blank value of each parameter type of the signature `Call`.
template <class Call>
struct Blanks;
// Takes the parameter types apart and drops references and const, so that `const std::string&` is
// passed as an empty std::string.
template <class Return, class... Parameters>
struct Blanks<Return(Parameters...)> {
    template <class Send>
    static void Pass(Send send) {
        send(std::remove_cvref_t<Parameters>{}...);
    }
};

struct RefusedCall {
    const char* name;
    std::function<void(DefaultServer&)> send;
};

// `params` keeps its brackets, so `void params` reads as a function type such as void(int). The
// comma at the end separates the array's elements.
#define GORATH_SEND_BLANKS(Return, name, params)                                                  \
    RefusedCall{#name, [](DefaultServer& server) {                                                \
                    Blanks<void params>::Pass([&](auto&&... blanks) { server.name(blanks...); }); \
                }},

const RefusedCall refusedCalls[] = {GORATH_REFUSED_SERVICE_CALLS(GORATH_SEND_BLANKS)};

#undef GORATH_SEND_BLANKS

TEST(DefaultServerTest, EveryOtherCallIsRefusedByName) {
    DefaultServer server;
    for (const RefusedCall& call : refusedCalls) {
        SCOPED_TRACE(call.name);
        try {
            call.send(server);
            ADD_FAILURE() << "answered";
        } catch (const std::logic_error& refusal) {
            // The colon and space keep a name from matching the end of a longer one.
            EXPECT_TRUE(std::string(refusal.what()).ends_with(std::string(": ") + call.name))
                << refusal.what();
        }
    }
}

TEST(DefaultServerTest, TheVideoBundleIsNeverAnswered) {
    DefaultServer server;
    bool answered = false;
    EXPECT_NO_THROW(server.WatchVideoBundle(1, [&](const auto&, const auto&) { answered = true; }));
    EXPECT_FALSE(answered);
}

TEST(DefaultServerTest, ItsClockStandsAtTheEarliestDateUntilSet) {
    DefaultServer server;
    EXPECT_EQ(server.ServerTime(), DateTime::MinValue);
    const DateTime time(2026, 12, 17, 15, 0, 0);
    server.SetServerTime(time);
    EXPECT_EQ(server.ServerTime(), time);
}

}  // namespace
}  // namespace gorath
