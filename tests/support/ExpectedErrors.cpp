/*
 * Turns a logged error into a test failure unless the running test has announced a text that it
 * contains. Announcements go into one shared list, the log listener settles them as errors arrive,
 * and the end of the test reports those still owed.
 */
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "base/Log.h"

namespace gorath {
namespace {

struct Announcement {
    std::string text;
    bool isOwed = false;
};

// Errors may be logged from other threads than the test's.
std::mutex mutex;
std::vector<Announcement> announcements;

void OnLogged(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error) return;
    const std::scoped_lock lock(mutex);
    bool wasAnnounced = false;
    // The loop does not stop at the first match: "save failed: disk full" settles both "save
    // failed" and "disk full".
    for (Announcement& announcement : announcements) {
        if (message.find(announcement.text) == std::string_view::npos) continue;
        announcement.isOwed = false;
        wasAnnounced = true;
    }
    if (!wasAnnounced) ADD_FAILURE() << "Unexpected error logged: " << message;
}

class Settler : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const std::scoped_lock lock(mutex);
        for (const Announcement& announcement : announcements) {
            if (announcement.isOwed) ADD_FAILURE() << "Never logged: " << announcement.text;
        }
        // Announcements last for one test only.
        announcements.clear();
    }
};

}  // namespace

void ExpectError(std::string text) {
    const std::scoped_lock lock(mutex);
    announcements.push_back({std::move(text), true});
}

void AllowError(std::string text) {
    const std::scoped_lock lock(mutex);
    announcements.push_back({std::move(text), false});
}

void WatchLoggedErrors() {
    Log::AddListener(OnLogged);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new Settler);
}

}  // namespace gorath
