/*
 * Launches the whole game through script lines and checks how its start-up copes with good, late
 * and refused answers. The tests then reach into the live GameManager and LoadSceneController
 * singletons, and provoke a case by swapping the server adapter, setting a test result or changing
 * the server state. Answers may come from worker threads, so the waiting helpers drain the thread
 * pool before they look at a flag or a screen text. What the player would see is read back from
 * the visible texts, and some tests go on into play to show that the lobby still works.
 */
#include "app/GameManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "app/LoadSceneController.h"
#include "backend/auth/IVexloAuth.h"
#include "engine/ui/ScreenElement.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "service/DefaultServer.h"
#include "service/offline/DummyServerAdapter.h"
#include "support/game/LaunchedGameTest.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

class GameManagerTest : public LaunchedGameTest {
protected:
    // The flag is taken by reference and read afresh on each step, so a callback can set it while
    // this waits. The comma expression drains the workers first and then yields the flag, which
    // means an answer already under way is counted in the same step.
    bool Await(const bool& flag) {
        return script.StepUntil([&] { return ThreadPooling::WaitForWorkers(), flag; }, 5);
    }

    /// Steps until `condition` holds. A start-up fetches on threads of its own, which the stepped
    /// clock would outrun on a busy machine, so this waits in real time.
    bool AwaitStartUp(const std::function<bool()>& condition) {
        using namespace std::chrono;
        // The condition is tested before the deadline, so one that holds already returns true
        // without a frame being stepped. The short sleep gives the fetching threads real time
        // between frames; 30 seconds is the limit for a condition that never holds.
        for (const auto end = steady_clock::now() + 30s; !condition();) {
            if (steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
            script.StepFrame();
        }
        return true;
    }
};

TEST_F(GameManagerTest, StartUpHandsTheDesignDataToEveryPartAndAFailedReloadKeepsIt) {
    Play("launch --start lobby");
    GameManager& root = *GameManager::instance();
    const auto loaded = root.GameData;
    EXPECT_EQ(GameData::current(), loaded);
    EXPECT_EQ(GameManager::PlayerProfile().GameData(), loaded);
    EXPECT_NE(SaveGame::LocalSettings().installDateTime, DateTime::MinValue);
    EXPECT_EQ(root.gameObject()->name(), "GameManager");

    // From here a fetch is made to time out. The new adapter must nevertheless hold the loaded
    // data at once, before anything has been fetched through it.
    root.SetTestResult(DownloadResult::TimedOut);
    root.SetServerAdapter(std::make_shared<DummyServerAdapter>());
    EXPECT_EQ(root.Server->Gamedata(), loaded);
    bool isAnswered = false;
    root.GetGameData([&](const DownloadResult& result, const auto& data) {
        isAnswered = true;
        EXPECT_EQ(result, DownloadResult::TimedOut);
        EXPECT_EQ(data, loaded);
    });
    // The callback writes to a local of this test, so the wait also keeps that local alive until
    // the answer has come. Without it the expectations inside the callback might never run.
    EXPECT_TRUE(Await(isAnswered));
}

TEST_F(GameManagerTest, OutsideTheLocalEnvironmentUnreachableSettingsOfferARetry) {
    Play("launch --env live --start lobby");
    EXPECT_THAT(VisibleTexts(), testing::Contains(Strings::Get(StringID::SERVER_TIMEOUT_MESSAGE)));
    EXPECT_FALSE(GameObject::Find("PlayComputer"));
}

// Answers inside the call itself, with no worker or frame in between, and with whatever error is
// set at that moment. One adapter can therefore serve several refusals in a row.
struct RefusingServer : DefaultServer {
    void Authenticate(Action<bool, VexloAuthError> handler) override { handler(false, error); }

    VexloAuthError error{};
};

TEST_F(GameManagerTest, ARefusedLoginSaysWhyAndItsPopupCanBeAnswered) {
    Play("launch --start lobby\nwait-for PlayComputer");
    GameManager& root = *GameManager::instance();
    const auto server = std::make_shared<RefusingServer>();
    root.SetServerAdapter(server);
    // The lobby has put the menus away.
    UIController::instance()->gameObject()->SetActive(true);

    const struct {
        VexloAuthError error;
        const char* message;
        const char* button;
        bool isFailureReported;
    } cases[] = {
        // A caller that waits for the login is told of both, so that it can offer another way.
        {VexloAuthError::FacebookIdMismatch, StringID::AUTHENTICATION_ERROR_MISSMATCH,
         StringID::AUTHENTICATION_ERROR_MISSMATCH_BUTTON, true},
        {VexloAuthError::FacebookIdAlreadyTaken,
         StringID::AUTHENTICATION_ERROR_ACCOUNT_ALREADY_USED,
         StringID::AUTHENTICATION_ERROR_ACCOUNT_ALREADY_USED_BUTTON, true},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.message);
        server->error = refusal.error;
        SocialNetworkSdk& sdk = SocialNetworkSdk::instance();
        // The social session has to be open before the refusal, or the later check that it is
        // closed would prove nothing.
        sdk.nextLogin = SocialNetworkSdk::LoginAnswer::Success;
        sdk.LogInWithReadPermissions({}, {});
        // Cleared after the login, so that the check at the end of the pass sees only events that
        // the refusal caused.
        EventSdk::attribution().recentEvents.clear();
        bool hasFailed = false;
        root.Authenticate([] { ADD_FAILURE() << "logged in"; }, true, [&] { hasFailed = true; });
        // No frame is stepped before this check: the refusal must reach the caller before
        // Authenticate returns.
        EXPECT_EQ(hasFailed, refusal.isFailureReported);

        const auto showsWhy = testing::Contains(Strings::Get(refusal.message));
        Play("wait 1");
        EXPECT_THAT(VisibleTexts(), showsWhy);
        Play("tap-text \"" + Strings::Get(refusal.button) + "\"\nwait 1");
        EXPECT_THAT(VisibleTexts(), testing::Not(showsWhy));
        // The social session goes with the refused login, but the player did not log out.
        EXPECT_FALSE(sdk.isLoggedIn());
        EXPECT_THAT(EventSdk::attribution().recentEvents,
                    testing::Not(testing::Contains(
                        testing::Field(&EventSdk::Entry::name, "Logged out of Facebook"))));
    }
}

TEST_F(GameManagerTest, AResetThatFailsShowsItsPopupEvenAfterTheLobby) {
    Play("launch --start lobby\nwait-for PlayComputer\nwait 1");
    // Changed only once the lobby stands, so that the first load succeeds and the reset alone
    // meets the unreachable settings.
    Globals::SetServerState(Globals::ServerState::LIVE);

    LoadSceneController::instance()->ResetData();
    const auto offersRetry = [] {
        ThreadPooling::WaitForWorkers();
        return std::ranges::count(VisibleTexts(), Strings::Get(StringID::SERVER_TIMEOUT_MESSAGE)) >
               0;
    };
    EXPECT_TRUE(AwaitStartUp(offersRetry));
}

TEST_F(GameManagerTest, AResetLoadsTheDesignDataAgainAndEndsInAWorkingLobby) {
    Play("launch --start lobby\nwait-for PlayComputer\nwait 1");
    const auto before = GameManager::instance()->GameData;

    LoadSceneController::instance()->ResetData();
    // The load controller's object is inactive once a load has ended, which serves here as the
    // sign that the reset is over.
    const auto isOver = [] {
        ThreadPooling::WaitForWorkers();
        return !LoadSceneController::instance()->gameObject()->activeSelf();
    };
    // An assertion, because the lines below would otherwise act on a game that is still loading.
    ASSERT_TRUE(AwaitStartUp(isOver));
    EXPECT_NE(GameManager::instance()->GameData, before);
    // Going on into a battle shows that the lobby answers to input after the reset and does not
    // merely appear.
    Play("wait 1\ntap PlayComputer\nwait-battle");
}

}  // namespace
}  // namespace gorath
