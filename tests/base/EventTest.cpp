/*
 * Checks what an Event does when its handlers change or destroy it while it is calling them. The
 * handlers leave marks in a string or a total, which show who was called and in what order.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gorath {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Double(int) { total *= 2; }
    int total = 0;
};

TEST(Event, DispatchesOverTheHandlersItBeganWith) {
    Event<> event;
    std::string calls;
    Connection first{};
    Connection second{};
    first = event.Connect([&] {
        calls += 'a';
        event.Disconnect(first);
        event.Disconnect(second);
        event.Connect([&] { calls += 'c'; });
    });
    second = event.Connect([&] { calls += 'b'; });
    event();
    event();
    // The first call gives ab, since the second handler is still called though just disconnected.
    // The new one waits for the second call.
    EXPECT_EQ(calls, "abc");
}

TEST(Event, DisconnectsOneConnectionOfOneMethod) {
    Event<int> event;
    Counter counter;
    event.Connect(&counter, &Counter::Add);
    event.Connect(&counter, &Counter::Double);
    event.Connect(&counter, &Counter::Add);
    event.Disconnect(&counter, &Counter::Add);
    event(3);
    // The last Add is the one that went: (0 + 3) * 2 = 6. Without the first it would be 0 * 2 + 3
    // = 3.
    EXPECT_EQ(counter.total, 6);
}

TEST(Event, AHandlerMayDestroyTheEventAndALaterOwner) {
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<Counter>();
    std::string calls;
    event->Connect([&] {
        // Unlike a disconnected handler, one whose owner has died must be skipped even in the call
        // under way.
        owner.reset();
        event.reset();
    });
    event->Connect(owner.get(), [&] { calls += "dead"; });
    event->Connect([&] { calls += "live"; });
    (*event)();
    EXPECT_EQ(calls, "live");
}

}  // namespace
}  // namespace gorath
