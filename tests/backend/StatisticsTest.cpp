/*
 * Checks which statistics sessions are sent, kept or dropped, under a clock the test sets and
 * against a loopback server whose status it chooses. `PauseFor` moves the clock between a pause
 * and a resume and waits for the sending to settle, while `Store` plants session files of a given
 * age. Tests then compare the requests the server received with the files left in the folder.
 */
#include "backend/statistics/Statistics.h"

#include "backend/json/JsonSettings.h"
#include "backend/statistics/SessionFiles.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/text/TimeUtility.h"
#include "support/ExpectedErrors.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

class StatisticsTest : public HttpTest {
protected:
    StatisticsTest() {
        SetNow(now);
        create_directories(folder);
        server->Post("/api/v1/sessionstatistics",
                     [this](const httplib::Request&, httplib::Response& out) {
                         out.status = status;
                         if (status == 429) out.set_header("Retry-After", "1");
                     });
        server.Start();
    }
    ~StatisticsTest() override { DateTime::SetClock({}); }

    void SetNow(DateTime moment) {
        // The moment is captured by value, so time stands still until the next call. The clock is
        // global, which is why the destructor resets it.
        DateTime::SetClock([moment] { return moment; });
        now = moment;
    }

    void Settle() {
        ASSERT_TRUE(Await([] { return !Statistics::isSending(); }));
    }

    void PauseFor(double seconds) {
        world.NotifyPause(true);
        // The clock moves only while the world is paused, so the pause measures exactly `seconds`.
        SetNow(now.AddSeconds(seconds));
        world.NotifyPause(false);
        Settle();
    }

    void Store(const Guid& session, double daysAgo) {
        // Only the file's name carries the age; the stored session has nothing but its id set.
        FileUtil::Save(folder / TimeUtility::ToSortableNumber(now.AddDays(-daysAgo)),
                       AsBytes(JsonSettings::Serialize(Statistics::Session{session})));
    }

    std::size_t FileCount() const { return Statistics::ListSessionFiles(folder).size(); }

    DateTime now{2020, 6, 1, 12, 0, 0, DateTimeKind::Utc};
    std::filesystem::path folder =
        std::filesystem::path(DeviceUtility::GetUserDataPath()) / "statistics";
    std::atomic<int> status = 200;
};

TEST_F(StatisticsTest, ASessionGoesOnAcrossShortPauses) {
    Statistics::Init(server.uri());
    // After 599 seconds the session goes on and its next event gets id 2; after 600 a new session
    // starts again at id 1. The last pause of one second just gets the third event sent.
    for (const double pause : {599, 600, 1}) {
        Statistics::LogEvent("Tap");
        PauseFor(pause);
    }
    std::vector<Statistics::Session> sent;
    for (const auto& request : TakeRequests()) {
        sent.push_back(JsonSettings::Deserialize<Statistics::Session>(request.body));
        EXPECT_EQ(sent.back().SessionEvents.value().size(), 1u);
    }
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].SessionId, sent[1].SessionId);
    EXPECT_NE(sent[1].SessionId, sent[2].SessionId);
    EXPECT_EQ(sent[1].SessionEvents->front().EventId, 2);
    EXPECT_EQ(sent[2].SessionEvents->front().EventId, 1);
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(StatisticsTest, AKeptSessionIsReadableByItsOwnerAlone) {
    // A 500 makes the client keep the file, so there is one to inspect.
    status = 500;
    Statistics::Init(server.uri());
    Statistics::LogEvent("Error", Json::Parse(R"({"MessageBody": "a receipt"})"));
    PauseFor(1);
    const std::vector<std::filesystem::path> files = Statistics::ListSessionFiles(folder);
    ASSERT_FALSE(files.empty());
    using std::filesystem::perms;
    for (const auto& file : files)
        EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all,
                  perms::owner_read | perms::owner_write);
}

TEST_F(StatisticsTest, TheStatusDecidesWhatBecomesOfAFile) {
    Statistics::Init(server.uri());
    // Each row gives the answer, the requests made and how many of two files stay. 400 and 505 use
    // up both files, 408 and 500 stop after one request and keep both, and 429 keeps both after
    // two.
    const std::tuple<int, std::size_t, std::size_t> cases[] = {
        {400, 2, 0}, {408, 1, 2}, {429, 2, 2}, {500, 1, 2}, {505, 2, 0}};
    for (const auto& [answer, requests, filesLeft] : cases) {
        status = answer;
        // The clock stands still, so these two names are the same in each round and overwrite
        // whatever the last row left.
        Store(Guid::NewGuid(), 1);
        Store(Guid::NewGuid(), 2);
        Statistics::Send(30, 1);
        EXPECT_EQ(TakeRequests().size(), requests) << answer;
        EXPECT_EQ(FileCount(), filesLeft) << answer;
    }
}

TEST_F(StatisticsTest, WithoutABackendOldAndSurplusSessionsGoQuietly) {
    const Guid expired = Guid::NewGuid();
    Store(expired, 29);
    Store(expired, 27);
    const Guid oldest = Guid::NewGuid();
    for (int day = 26; day >= 1; --day) Store(day > 23 ? oldest : Guid::NewGuid(), day);
    FileUtil::WriteAllBytes(folder / TimeUtility::ToSortableNumber(now.AddHours(-1)),
                            AsBytes("damaged"));
    FileUtil::WriteAllBytes(folder / "notes", AsBytes("mine"));

    ExpectError("[FileUtil]");
    Statistics::Init(Uri("http://127.0.0.1:1/"));
    Settle();
    // Planted besides `notes` were two files of `expired`, 26 for days 26 to 1 with the first
    // three sharing `oldest`, and a damaged one: 29 in all. The 23 expected match the single-file
    // sessions of days 23 to 1.
    EXPECT_EQ(FileCount(), 23u);
    EXPECT_TRUE(exists(folder / "notes"));
}

}  // namespace
}  // namespace gorath
