/*
 * Runs the online settings against a local HTTP server and checks when they download, when the
 * cached record serves, and what a bad or absent reply does. The server's handler runs on a thread
 * of its own and shares the answer, a request counter and a silence switch with the test. A test
 * sets the answer, calls InitErrorCode or BeginInit, and then compares the values in use and the
 * number of requests. Changing the stored hash or wiping the preferences is how a test forces the
 * next Init back to the server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>

#include "app/OnlineSettingsValues.h"
#include "app/settings/OnlineSettingsMorvendel.h"
#include "backend/http/VexloWebClient.h"
#include "backend/http/WebClient.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Globals.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/Platform.h"
#include "service/DownloadResult.h"
#include "support/ExpectedErrors.h"
#include "support/game/NetworkTest.h"

namespace gorath {
namespace {

class OnlineSettingsTest : public NetworkTest {
protected:
    OnlineSettingsTest() {
        server->Get("/api/v1/settings", [this](const httplib::Request&, httplib::Response& reply) {
            // Counted before the silent loop, so a test can see that a request has arrived while
            // it is still being held.
            ++requests;
            while (isSilent) std::this_thread::yield();
            // An expiry far ahead lets a downloaded record serve the next Init without another
            // request.
            reply.set_header("Expires", "Fri, 01 Jan 2100 00:00:00 GMT");
            const std::lock_guard lock(answerSync);
            reply.set_content(body, type.c_str());
        });
        server.Start();
        Globals::SetServerState(Globals::ServerState::LOCAL);
        Globals::serverSettings().ONLINE_SETTINGS_URL = server.uri().ToString();
        DeviceUtility::Init();
        VexloWebClient::InitAutomatically("gorath");
        Preferences::DeleteAll();
        // The preferences and the cached file go together, so no test begins with a record that an
        // earlier one downloaded.
        std::filesystem::remove(OnlineSettingsSource::localFile());
    }

    void BeginInit() {
        // The web client's own cache must not answer in place of the server, or the request counts
        // would say nothing about the settings' cache.
        WebClient::ClearCache(WebClient::ClearCacheFlags::All);
        // Emptied before Init, so that a value left from the run before is not taken for the new
        // answer.
        result.reset();
        OnlineSettingsValues::instance()->Init(
            [this](const DownloadResult& answer) { result = answer; });
    }
    int InitErrorCode() {
        BeginInit();
        EXPECT_TRUE(Await([&] { return result.has_value(); }));
        // If the wait failed, value() throws on the empty optional and ends the test there.
        return result.value().ErrorCode;
    }

    // What the server answers. A silent request that has timed out may still be answered on the
    // server's thread while the test goes on, so the answer changes only under the lock.
    void Answer(std::string newBody, std::string newType = "text/javascript") {
        const std::lock_guard lock(answerSync);
        body = std::move(newBody);
        type = std::move(newType);
    }

    // Guards body and type, which the test writes and the server's thread reads. The counter and
    // the switch are atomic instead, since the handler uses them outside the lock.
    std::mutex answerSync;
    std::string body = R"({"low_ping_threshold": 99})";
    std::string type = "text/javascript";
    std::atomic<int> requests = 0;
    std::atomic<bool> isSilent = false;
    std::optional<DownloadResult> result;
};

TEST_F(OnlineSettingsTest, ADownloadServesUntilItsExpiryIsInDoubt) {
    // The first run downloads and the second is served from the cache, so the count is 1 after
    // both.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(InitErrorCode(), 0);
        EXPECT_EQ(OnlineSettingsValues::current().lowPingThreshold, 99);
        EXPECT_EQ(requests, 1);
    }
    // The cache holds the record with the reply's expiry.
    const auto cached = OnlineSettingsValues::instance()->onlineSettings->Load();
    EXPECT_EQ(cached.data.lowPingThreshold, 99);
    EXPECT_EQ(cached.expires.year(), 2100);
    EXPECT_EQ(cached.hash.size(), 20u);
    // The stored hash no longer matches the cached record, so its expiry in 2100 is not relied on
    // and the next Init asks again: the count goes from 1 to 2.
    Preferences::SetString(OnlineSettingsSource::ONLINESETTINGS_HASH, "00");
    EXPECT_EQ(InitErrorCode(), 0);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(OnlineSettingsValues::instance()->gameObject()->name(), "OnlineSettingsValues");
}

TEST_F(OnlineSettingsTest, ABadValueKeepsItsDefault) {
    ExpectError("[OnlineSettings] Invalid value for time_out_delay");
    // One unusable value does not spoil the reply: the delay stays at its default of 10, while the
    // threshold from the same body becomes 99.
    Answer(R"({"time_out_delay": "soon", "low_ping_threshold": 99})");
    EXPECT_EQ(InitErrorCode(), 0);
    EXPECT_EQ(OnlineSettingsValues::current().timeOutDelay, 10);
    EXPECT_EQ(OnlineSettingsValues::current().lowPingThreshold, 99);
}

TEST_F(OnlineSettingsTest, AnUnusableReplyLeavesTheCachedRecordInUse) {
    InitErrorCode();
    // With the stored hash gone, each Init below has to ask the server, yet the cached file is
    // still there to fall back on.
    Preferences::DeleteAll();
    // In turn: a good object under the wrong content type, an array, a null, and a body that
    // breaks off.
    for (const auto& [badBody, badType] : {std::pair{"{}", "text/html"},
                                           {"[1]", "application/json"},
                                           {"null", "application/json"},
                                           {"{", "application/json"}}) {
        Answer(badBody, badType);
        EXPECT_EQ(InitErrorCode(), DownloadResult::ONLINE_SETTINGS_ERROR) << badBody;
        EXPECT_EQ(OnlineSettingsValues::current().lowPingThreshold, 99) << badBody;
    }
}

// The wait is the record's own, so a cached delay counts before any download has come.
TEST_F(OnlineSettingsTest, ASilentServerTimesOutAfterTheCurrentRecordsDelay) {
    const auto silentInitFailsAfter = [&](double seconds) {
        isSilent = true;
        // Read before Init, so that the wait below recognises this request and the delay is
        // measured with the server already holding it.
        const int before = requests;
        BeginInit();
        EXPECT_TRUE(Await([&] { return requests > before; }));
        // Half a second to either side of the limit: for a delay of 10 there is no result at 9.5
        // seconds and there must be one after 10.5.
        StepSeconds(seconds - 0.5);
        EXPECT_FALSE(result) << seconds;
        StepSeconds(1);
        // Lets the held handler finish, since its thread would otherwise spin on.
        isSilent = false;
        ASSERT_TRUE(Await([&] { return result.has_value(); }));
        // The ordinary failure of the settings, which the start-up retries or passes over.
        EXPECT_EQ(*result, DownloadResult::Failure);
        EXPECT_EQ(result->ErrorCode, DownloadResult::ONLINE_SETTINGS_ERROR);
    };
    silentInitFailsAfter(10);

    Answer(R"({"time_out_delay": 3})");
    EXPECT_EQ(InitErrorCode(), 0);
    // The record just downloaded would serve without a request, so its hash is spoiled. Its delay
    // of 3 still governs the wait for the new answer.
    Preferences::SetString(OnlineSettingsSource::ONLINESETTINGS_HASH, "00");
    silentInitFailsAfter(3);
    EXPECT_EQ(OnlineSettingsValues::current().timeOutDelay, 3);
}

// A device without a folder for user data has no cache: the defaults serve, already expired.
class OnlineSettingsWithoutFolderTest : public WorldTest {};

TEST_F(OnlineSettingsWithoutFolderTest, ServesTheDefaultsAndSaysWhy) {
    Platform::Set(RuntimePlatform::Other);
    ExpectError("[DeviceUtility] There's no platform bridge for the current platform.");
    ExpectError("[OnlineSettings] Load: Error loading cached onlinesettings: No user datapath");
    // Taken before the load so that the expiry can be bracketed: it must lie between this moment
    // and the check, which means it was set to the time of loading.
    const DateTime before = DateTime::UtcNow();
    OnlineSettingsMorvendel<OnlineSettingsValues::Settings> settings(Uri("http://127.0.0.1/"), "");
    EXPECT_EQ(settings.data().timeOutDelay, OnlineSettingsValues::TIME_OUT_DELAY_DEFAULT);
    const auto loaded = settings.Load();
    EXPECT_TRUE(loaded.hash.empty());
    EXPECT_LE(loaded.expires, DateTime::UtcNow());
    EXPECT_GE(loaded.expires, before);
}

}  // namespace
}  // namespace gorath
