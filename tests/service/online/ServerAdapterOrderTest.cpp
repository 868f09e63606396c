/*
 * Checks how the server adapter behaves across several calls: what it keeps after a bad reply, in
 * which order it sends, and what it reports about the outcome. A test sets the next reply with
 * Serve, makes a call, and lets Answer or Await run until the callback has noted a result. The
 * requests that reached the test server are then taken and compared. Taking them also empties the
 * record, so tests do this first when earlier traffic must not count.
 */
#include "tests/service/online/ServerAdapterTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;

TEST_F(ServerAdapterTest, KeepsItsDesignDataWhenTheNewIsUnreadableOrRefused) {
    AllowError("");
    const std::shared_ptr<GameData> before = service->Gamedata();
    const StaticGameData* installed = StaticDataManager::instance()->coreGameData();
    // The data has to arrive as a JSON string whose text is itself valid design data. A bare
    // object, a null, or a string holding either null or an invalid unit fails as a parse error.
    const std::pair<Reply, int> cases[] = {
        {{.body = "{}"}, Result::PARSE_JSON_ERROR},
        {{.body = "null"}, Result::PARSE_JSON_ERROR},
        {{.body = R"("null")"}, Result::PARSE_JSON_ERROR},
        {{.body = R"("H4sI!")"}, Result::PARSE_JSON_ERROR},
        {{.body = R"("{\"units\": [null]}")"}, Result::PARSE_JSON_ERROR},
        {{.status = 500}, Result::DEFAULT_ERROR},
        // Without an identity, nothing is registered.
        {{.identity = ""}, Result::DEFAULT_ERROR},
    };
    for (const auto& [served, code] : cases) {
        SCOPED_TRACE(served.body);
        Serve(served);
        std::shared_ptr<GameData> handed;
        service->GetGameSettings([&](const Result& result, const std::shared_ptr<GameData>& data) {
            note(result, data);
            handed = data;
        });
        EXPECT_EQ(Answer().ErrorCode, code);
        // The callback is handed the data already in use even when the call fails, so a caller
        // does not end up with null.
        EXPECT_EQ(handed, before);
    }
    EXPECT_EQ(service->Gamedata(), before);
    EXPECT_EQ(StaticDataManager::instance()->coreGameData(), installed);
    // An ordinary reply is still accepted, which shows that the failed fetches did not replace the
    // registered identity.
    Serve({});
    service->GetPlayerInfo(note);
    EXPECT_EQ(Answer(), Result::Success);
}

TEST_F(ServerAdapterTest, SendsOneRequestAtATimeInTheOrderOfTheCalls) {
    service->Authenticate({});
    // Logging in sends a request of its own, so it is finished and taken off the record before the
    // counting starts.
    ASSERT_TRUE(Await([&] { return auth->state() == VexloAuthState::Authorized; }));
    TakeRequests();

    service->AddSeenTip("first", [&](const Result&, const auto&) {
        // "second" was queued before this callback ran, yet the server has seen just one request:
        // the next is sent after the answer has been handled.
        EXPECT_EQ(TakeRequests().size(), 1u);
        service->AddSeenTip("third", note);
    });
    service->AddSeenTip("second", {});
    // Only "third" is given note, so this waits for the last of the three. "first" was already
    // taken in its callback, which leaves two.
    Answer();
    std::vector<std::string> tips;
    for (In request : TakeRequests()) tips.push_back(Json::Parse(request.body).At("Tip").AsText());
    EXPECT_THAT(tips, ElementsAre("second", "third"));
}

TEST_F(ServerAdapterTest, TheStoreDoesNotWaitForTheService) {
    AllowError("storeitems");
    // Another name of the same server, as the store has a host of its own.
    Globals::serverSettings().ITEMMANAGER_URL_DEFAULT =
        Format("http://localhost:{0}/api/v2/storeitems", server.uri().port());
    // The delay keeps the first request open long enough for the second to overlap with it, if the
    // adapter allows that.
    Serve({.delayMilliseconds = 300});
    service->GetPlayerInfo(note);
    service->RequestIAPProducts("", note);
    ASSERT_TRUE(Await([&] { return answers.size() == 2; }));
    EXPECT_EQ(mostUnderWay, 2);

    mostUnderWay = 0;
    service->GetPlayerInfo(note);
    service->GetAiInfo(note);
    // The answers of the first half are still in the list, so four means that two more have come.
    // Both calls go to the same host and therefore never overlap.
    ASSERT_TRUE(Await([&] { return answers.size() == 4; }));
    EXPECT_EQ(mostUnderWay, 1);
}

TEST_F(ServerAdapterTest, ReportsTheFailuresOfRequestsThatWereSent) {
    AllowError("api/player/info");
    // Statistics go to the same test server, where Uploaded can read them back.
    Statistics::Init(server.uri());
    Serve({.status = 500});
    service->GetPlayerInfo(note);
    Answer();
    // A forced result fails without a request, so it must leave no record. The success afterwards
    // leaves none either, and the single row expected is the reply with status 500.
    service->SetTestDownloadResult(Result::TimedOut);
    service->GetAiInfo(note);
    Answer();
    service->SetTestDownloadResult(Result::Success);
    Serve({});
    service->GetPlayerInfo(note);
    Answer();
    EXPECT_THAT(Uploaded({"DownloadResult", "ErrorCode", "URL", "HTTPStatus"}),
                ElementsAre("Error Failure 6001 GET " + server.uri("/api/player/info").ToString() +
                            " 500"));
}

TEST_F(ServerAdapterTest, AForcedResultSendsNothing) {
    TakeRequests();
    service->SetTestDownloadResult(Result::TimedOut);
    service->GetPlayerInfo(note);
    service->GetGameSettings(note);
    // One of the forced answers comes within 0.9 seconds and the other between 0.9 and 1.1, so a
    // forced failure still takes some time, as a real one would.
    StepSeconds(0.9);
    EXPECT_EQ(answers.size(), 1u);
    StepSeconds(0.2);
    EXPECT_THAT(answers, ElementsAre(Result::TimedOut, Result::TimedOut));
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ServerAdapterTest, ItsClockRunsOnFromTheLastReadableDate) {
    // A date that cannot be read does not fail the request, and the clock keeps running from the
    // last good one.
    for (const char* date : {"soon", ""}) {
        Serve({.date = date});
        service->GetPlayerInfo(note);
        EXPECT_EQ(Answer(), Result::Success) << date;
    }

    // The capture is evaluated before the new clock is installed, so it is the real time plus one
    // hour. The server time has to move on by that hour too. The two minutes of tolerance below
    // cover the running time of the test.
    DateTime::SetClock([later = DateTime::UtcNow().AddHours(1)] { return later; });
    const TimeSpan error = service->ServerTime().ToUniversalTime() - DateTime(2020, 12, 17, 16);
    DateTime::SetClock({});
    EXPECT_NEAR(error.totalSeconds(), 0, 120);
}

TEST_F(ServerAdapterTest, AttributesTutorialStepsAndLevels) {
    const auto finish = [&](dto::CoreGame::GameStateType outcome, const char* body) {
        Serve({.body = body});
        service->FinishMatch({}, {.GameState = outcome}, {}, note);
        Answer();
    };
    finish(dto::CoreGame::GameStateType::Win, R"({"TutorialStep": 4})");
    finish(dto::CoreGame::GameStateType::Surrender, R"({"TutorialStep": 5})");
    finish(dto::CoreGame::GameStateType::Lose, R"({"TutorialStep": 12, "Experience": 100})");
    finish(dto::CoreGame::GameStateType::Win, R"({"TutorialStep": 12, "Experience": 101})");

    std::vector<std::string> names;
    for (const EventSdk::Entry& event : EventSdk::attribution().recentEvents)
        names.push_back(event.name);
    // The last number of a progress event is the outcome: 1 for a win, -1 for a surrender, 0 for a
    // loss. The fourth match repeats step 12 and adds no progress event, and level 1 is reported
    // once.
    EXPECT_THAT(names, ElementsAre("Tutorial Progress 1 1 1", "Tutorial Progress 2 1 -1",
                                   "Tutorial Progress 3 2 0", "tutorial_completion",
                                   "level_achieved", "Reached Level: 1"));
}

}  // namespace
}  // namespace gorath
