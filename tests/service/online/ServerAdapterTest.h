/*
 * Runs a ServerAdapter against a scripted server in the same process. The fixture adds catch-all
 * routes, starts the server, points the global settings at it and loads the design data through
 * the adapter itself. A test then sets the reply with Serve, makes a call with `note` as its
 * callback, and collects the result with Answer or ExpectSent. Handlers run on the server's
 * threads and read `reply` under a mutex, while results are expected on the main thread.
 */
#pragma once

#include <gmock/gmock.h>

#include "service/online/ServerAdapter.h"

#include "app/GameManager.h"
#include "app/OnlineSettingsValues.h"
#include "backend/statistics/Statistics.h"
#include "foundation/config/Globals.h"
#include "gamedata/StaticDataManager.h"
#include "platform/purchases/Purchase.h"
#include "platform/sdk/EventSdk.h"
#include "service/RequestIds.h"
#include "service/online/HttpAdapter.h"
#include "service/records/CoreGameRequests.h"
#include "support/ExpectedErrors.h"
#include "support/game/ErrorPopups.h"
#include "support/game/HttpTest.h"
#include "ui/framework/UIController.h"

namespace gorath {

using In = const httplib::Request&;
using Out = httplib::Response&;
using Result = DownloadResult;
inline constexpr auto token = GameCurrencyConstants::Token;

// An empty `identity` or `date` leaves that header out of the response.
struct Reply {
    int status = 200;
    std::string body = R"({"Name": "Ada", "Wallet": {"Gold": 5}})";
    std::string identity = "abc";
    std::string date = "Thu, 17 Dec 2020 15:00:00 GMT";
    int delayMilliseconds = 0;
};

/// The adapter against a service on loopback, with the design data fetched from it.
class ServerAdapterTest : public HttpTest {
protected:
    ServerAdapterTest() {
        // The login route has to come first: httplib takes the first pattern that matches, and
        // "/.*" would match a login too.
        server->Post("/login/.*", [this](In, Out out) { Write(login, out); });
        server->Get("/.*", [this](In, Out out) { Write(reply, out); });
        server->Post("/.*", [this](In, Out out) { Write(reply, out); });
        server->Put("/.*", [this](In, Out out) { Write(reply, out); });
        server->Delete("/.*", [this](In, Out out) { Write(reply, out); });
        server.Start();
        // The address contains the port, which is known only once the server has started.
        Globals::serverSettings().SERVER_URL = server.uri().ToString();
        Globals::serverSettings().ITEMMANAGER_URL_DEFAULT =
            server.uri("/api/v2/storeitems").ToString();
        auth = std::make_shared<VexloAuth>(server.uri("/login/"), UserFolders::Data() / "Auth",
                                           VexloAuthPlatforms::Anonymous);
        service = std::make_shared<ServerAdapter>(std::make_shared<HttpAdapter>(auth));

        const std::string designData =
            *ContentFiles::Read(std::string(StaticDataManager::textAssetPath) + ".json");
        // The design data is the reply until its answer has come; only then is the default put
        // back, because a handler reads `reply` when the request arrives, not when the call is
        // made.
        Serve({.body = Json(designData).ToString()});
        service->GetGameSettings(note);
        EXPECT_EQ(Answer(), Result::Success);
        Serve({});
    }

    // Holds for all later requests until the next Serve, not just for one. Logins keep their own
    // reply.
    void Serve(Reply next) {
        const std::scoped_lock lock(replyMutex);
        reply = std::move(next);
    }

    void Write(const Reply& source, Out out) {
        // The lock covers only the copy. Delayed replies can therefore overlap, Serve never waits
        // for one, and a request already being answered keeps the reply it started with.
        std::unique_lock lock(replyMutex);
        const Reply copy = source;
        lock.unlock();
        const int under = ++underWay;
        mostUnderWay = std::max(mostUnderWay.load(), under);
        std::this_thread::sleep_for(std::chrono::milliseconds(copy.delayMilliseconds));
        --underWay;
        out.status = copy.status;
        out.body = copy.body;
        if (!copy.date.empty()) out.set_header("Date", copy.date);
        if (!copy.identity.empty()) out.set_header(HttpAdapter::GAME_SETTINGS_KEY, copy.identity);
    }

    /// Waits for the one answer to the call under way.
    Result Answer() {
        EXPECT_TRUE(Await([&] { return !answers.empty(); }));
        // The extra steps give a wrong second answer time to show up, so that the count below can
        // catch it.
        Step(5);
        EXPECT_EQ(answers.size(), 1u);
        // Empties the list for the next call. If no answer came, at(0) throws instead of returning
        // a made-up result.
        return std::exchange(answers, {}).at(0);
    }

    /// The headers that every request of the service carries.
    static void ExpectCommonHeaders(const httplib::Request& request) {
        EXPECT_EQ(request.get_header_value("Vexlo-Gorath-Protocol-Version"), "9");
        EXPECT_FALSE(request.has_header("Accept-Encoding"));
        EXPECT_TRUE(request.has_header("Vexlo-App-Identifier"));
        EXPECT_TRUE(request.has_header("Vexlo-Device-Model"));
    }

    /// The call under way must succeed, after this request with the common headers.
    void ExpectSent(const std::string& requestLine, const std::string& body = "",
                    bool isAuthed = true) {
        SCOPED_TRACE(requestLine);
        EXPECT_EQ(Answer(), Result::Success);
        // Only the last request is compared; earlier ones do not matter.
        const httplib::Request request = TakeRequests().back();
        EXPECT_EQ(request.method + " " + request.target, requestLine);
        // The "t" is the access token in the `login` reply. A missing header reads as an empty
        // string, so a call without authorization must send none.
        EXPECT_EQ(request.get_header_value("Authorization"),
                  isAuthed ? R"(VexloAuth AccessToken="t")" : "");
        ExpectCommonHeaders(request);
        EXPECT_EQ(request.get_header_value("Content-Type"), body.empty() ? "" : "application/json");
        // Parsing and printing again makes the spacing of the request irrelevant, but `body` must
        // be written just as Json::ToString prints it.
        EXPECT_EQ(request.body.empty() ? "" : Json::Parse(request.body).ToString(), body);
    }

    // The second parameter is generic, so one note fits callbacks with different payloads. It
    // remembers the thread that built it, which is the one running the test.
    struct Note {
        void operator()(const Result& result, const auto&) const {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answers->push_back(result);
        }
        std::vector<Result>* answers;
        std::thread::id mainThread = std::this_thread::get_id();
    };

    std::vector<Result> answers;
    const Note note{&answers};
    std::mutex replyMutex;
    /// Requests that the server is answering at once.
    std::atomic<int> underWay = 0;
    std::atomic<int> mostUnderWay = 0;
    Reply reply;
    Reply login{.body = R"({"AccessToken": "t", "VexloId": "me"})"};
    std::shared_ptr<VexloAuth> auth;
    std::shared_ptr<ServerAdapter> service;
};

}  // namespace gorath
