#include "base/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace gorath {
namespace {

TEST(Log, ListenersHearEachLineOnceFromAnyThreadAndMayLogThemselves) {
    int lines = 0;
    const int id = Log::AddListener([&](LogLevel, std::string_view) {
        ++lines;
        Log::Info("echo");
    });
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) threads.emplace_back([] { Log::Info("line"); });
    }
    Log::RemoveListener(id);
    Log::Info("unheard");
    EXPECT_EQ(lines, 4);
}

}  // namespace
}  // namespace gorath
