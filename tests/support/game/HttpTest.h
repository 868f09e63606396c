#pragma once

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/http/VexloWebClient.h"
#include "backend/http/WebClient.h"
#include "backend/statistics/Statistics.h"
#include "engine/storage/UserFolders.h"
#include "platform/device/DeviceUtility.h"
#include "support/LoopbackServer.h"
#include "support/engine/WorldTest.h"

namespace gorath {

/// A world with the backend's client set up, and a server that notes what it is asked.
class HttpTest : public WorldTest {
protected:
    HttpTest() {
        DeviceUtility::Init();
        VexloWebClient::InitAutomatically("gorath");
        server->set_post_routing_handler(
            [this](const httplib::Request& request, httplib::Response&) {
                const std::scoped_lock lock(mutex);
                requests.push_back(request);
            });
    }

    /// The server stops before a fixture's own members go, since its handlers may still read them
    /// for a request that the test left unanswered.
    void TearDown() override { server.Stop(); }

    ~HttpTest() override {
        world.NotifyQuit();
        WebClient::CloseIdleConnections();
        std::filesystem::remove_all(UserFolders::Cache());
        std::filesystem::remove_all(UserFolders::Data());
    }

    /// Steps no faster than real time, so that workers keep up, until `condition` holds.
    template <class Condition>
    [[nodiscard]] bool Await(Condition condition, double seconds = 30) {
        constexpr double frame = 0.002;
        for (double left = seconds; left > 0 && !condition(); left -= frame) {
            std::this_thread::sleep_for(std::chrono::duration<double>(frame));
            Step(1, frame);
        }
        return condition();
    }

    void Finish(const TaskHandle& task) {
        ASSERT_TRUE(Await([&] { return !task.isRunning(); }));
    }

    /// What the server has answered since the last call.
    std::vector<httplib::Request> TakeRequests() {
        const std::scoped_lock lock(mutex);
        return std::exchange(requests, {});
    }

    /// The events that reach the statistics service, each as its name and those parameters it has.
    std::vector<std::string> Uploaded(const std::vector<std::string>& parameters) {
        EXPECT_TRUE(Await([] { return !Statistics::isSending(); }));
        world.NotifyPause(true);
        Statistics::Send(20, 0);
        std::vector<std::string> texts;
        for (const httplib::Request& request : TakeRequests()) {
            if (request.path != "/api/v1/sessionstatistics") continue;
            const Json session = Json::Parse(request.body);
            if (!session.Find("SessionEvents")) continue;
            for (const Json& event : session.At("SessionEvents").AsArray()) {
                std::string& text = texts.emplace_back(event.At("EventType").AsText());
                for (const auto& [name, value] : event.At("EventValues").AsObject()) {
                    if (std::ranges::count(parameters, name) > 0) text += " " + value.AsText();
                }
            }
        }
        return texts;
    }

private:
    std::mutex mutex;
    std::vector<httplib::Request> requests;

protected:
    LoopbackServer server;
};

}  // namespace gorath
