#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "app/OnlineSettingsValues.h"
#include "app/settings/OnlineSettingsSource.h"
#include "backend/http/VexloWebClient.h"
#include "backend/http/WebClient.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Globals.h"
#include "platform/device/DeviceUtility.h"
#include "service/DownloadResult.h"
#include "support/ExpectedErrors.h"
#include "support/game/NetworkTest.h"

namespace gorath {
namespace {

class OnlineSettingsTest : public NetworkTest {
protected:
    OnlineSettingsTest() {
        server->Get("/api/v1/settings", [this](const httplib::Request&, httplib::Response& reply) {
            ++requests;
            while (isSilent) std::this_thread::yield();
            reply.set_header("Expires", "Fri, 01 Jan 2100 00:00:00 GMT");
            reply.set_content(body, type.c_str());
        });
        server.Start();
        Globals::SetServerState(Globals::ServerState::LOCAL);
        Globals::serverSettings().ONLINE_SETTINGS_URL = server.uri().ToString();
        DeviceUtility::Init();
        VexloWebClient::InitAutomatically("gorath");
        Preferences::DeleteAll();
        std::filesystem::remove(OnlineSettingsSource::localFile());
    }

    // A handler still held by a silent request reads this fixture's members.
    ~OnlineSettingsTest() override { server.Stop(); }

    void BeginInit() {
        WebClient::ClearCache(WebClient::ClearCacheFlags::All);
        result.reset();
        OnlineSettingsValues::instance()->Init(
            [this](const DownloadResult& answer) { result = answer; });
    }
    int InitErrorCode() {
        BeginInit();
        EXPECT_TRUE(Await([&] { return result.has_value(); }));
        return result.value().ErrorCode;
    }

    std::string body = R"({"low_ping_threshold": 99})";
    std::string type = "text/javascript";
    std::atomic<int> requests = 0;
    std::atomic<bool> isSilent = false;
    std::optional<DownloadResult> result;
};

TEST_F(OnlineSettingsTest, ADownloadServesUntilItsExpiryIsInDoubt) {
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(InitErrorCode(), 0);
        EXPECT_EQ(OnlineSettingsValues::current().lowPingThreshold, 99);
        EXPECT_EQ(requests, 1);
    }
    Preferences::SetString(OnlineSettingsSource::ONLINESETTINGS_HASH, "00");
    EXPECT_EQ(InitErrorCode(), 0);
    EXPECT_EQ(requests, 2);
}

TEST_F(OnlineSettingsTest, ABadValueKeepsItsDefault) {
    ExpectError("[OnlineSettings] Invalid value for time_out_delay");
    body = R"({"time_out_delay": "soon", "low_ping_threshold": 99})";
    EXPECT_EQ(InitErrorCode(), 0);
    EXPECT_EQ(OnlineSettingsValues::current().timeOutDelay, 10);
    EXPECT_EQ(OnlineSettingsValues::current().lowPingThreshold, 99);
}

TEST_F(OnlineSettingsTest, AnUnusableReplyLeavesTheCachedRecordInUse) {
    InitErrorCode();
    Preferences::DeleteAll();
    for (const auto& [badBody, badType] : {std::pair{"{}", "text/html"},
                                           {"[1]", "application/json"},
                                           {"null", "application/json"},
                                           {"{", "application/json"}}) {
        body = badBody;
        type = badType;
        EXPECT_EQ(InitErrorCode(), DownloadResult::ONLINE_SETTINGS_ERROR) << body;
        EXPECT_EQ(OnlineSettingsValues::current().lowPingThreshold, 99) << body;
    }
}

TEST_F(OnlineSettingsTest, ASilentServerTimesOut) {
    isSilent = true;
    BeginInit();
    EXPECT_TRUE(Await([&] { return requests > 0; }));
    StepSeconds(9);
    EXPECT_FALSE(result);
    StepSeconds(1.5);
    isSilent = false;
    ASSERT_TRUE(Await([&] { return result.has_value(); }));
    EXPECT_EQ(result->ErrorCode, DownloadResult::ONLINE_SETTINGS_ERROR);
}

}  // namespace
}  // namespace gorath
