/*
 * Logs from four threads at once and checks what a listener hears, with and without the lines that
 * are written only once.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace gorath {
namespace {

TEST(Log, ListenersHearEachLineOnceFromAnyThreadAndMayLogThemselves) {
    int lines = 0;
    const int id = Log::AddListener([&](LogLevel, std::string_view) {
        // A plain int, so this relies on the log never calling the listener from two threads at
        // the same time.
        ++lines;
        // Must not come back to this listener, or it would go on without end.
        Log::Info("echo");
    });
    {
        // The threads are joined at the end of this block, so all four lines are in before the
        // listener is removed.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) threads.emplace_back([] { Log::Info("line"); });
    }
    Log::RemoveListener(id);
    Log::Info("unheard");
    EXPECT_EQ(lines, 4);
}

TEST(Log, ALineWrittenOnceIsLeftOutUntilTheRunIsOver) {
    std::vector<std::string> lines;
    const int id =
        Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Clears what earlier tests in this process may have written once.
    Log::ForgetWrittenOnce();
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) threads.emplace_back([] { Log::InfoOnce("retrying"); });
    }
    Log::InfoOnce("retrying elsewhere");
    Log::Info("retrying");  // Lines written as usual are never left out.
    Log::ForgetWrittenOnce();
    Log::InfoOnce("retrying");
    Log::RemoveListener(id);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"retrying", "retrying elsewhere", "retrying", "retrying"}));
}

}  // namespace
}  // namespace gorath
