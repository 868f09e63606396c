/*
 * Checks the leaderboard tabs of the tournament popup: loading, failure and retry, late replies,
 * and the drawing of rows. Choosing a tab activates its board, which shows the spinner and asks
 * for data; the reply hides the spinner and fills the list, or offers the retry button. The tests
 * wait on the spinner through AwaitReply before they count rows. Some replace the board's request
 * or set the cells directly, to control when a reply comes and what changed with it.
 */
#include <string>

#include "app/GameManager.h"
#include "engine/render/Texture.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/social/SocialManager.h"
#include "screens/leaderboard/LeaderBoardCell.h"
#include "screens/leaderboard/LeaderBoardCellTop.h"
#include "screens/tournament/TournamentPopupTest.h"

namespace gorath {

namespace {

class LeaderBoardTabsTest : public TournamentPopupTest {
protected:
    /// Players listed after the head row.
    static int Listed(const LeaderBoardContainer& board) {
        // The head row is an item too, so a board that holds nothing else counts as 0.
        return static_cast<int>(board.items().size()) - 1;
    }

    void AwaitReply(const LeaderBoardContainer& board) {
        // The spinner going away marks the reply, whether it succeeded or failed. The two steps
        // let the list catch up before it is read.
        Await([&] { return !board.spinner()->activeSelf(); });
        Step(2);
    }

    /// Opens the popup on the world's board, once the reply has filled it.
    LeaderBoardContainer& OpenTheWorldBoard() {
        Open();
        LeaderBoardContainer& world = *popup->worldBoard();
        Tap("Tabs/World");
        AwaitReply(world);
        return world;
    }
};

TEST_F(LeaderBoardTabsTest, ShowsTheCachedStandingThenTheFreshBoard) {
    Open();
    const LeaderBoardContainer& world = *popup->worldBoard();
    EXPECT_FALSE(world.gameObject()->activeSelf());

    Tap("Tabs/World");
    EXPECT_TRUE(world.spinner()->activeSelf());
    // Before the reply only the head row stands, so no player is listed while the spinner turns.
    EXPECT_EQ(Listed(world), 0);
    AwaitReply(world);
    ASSERT_EQ(Listed(world), static_cast<int>(profile().Model->GlobalLeaderBoard.Players.size()));
    EXPECT_GT(Listed(world), 10);
    EXPECT_FALSE(world.retryButton()->activeSelf());

    // Only the player's very own entry is highlighted.
    int highlighted = 0;
    for (const auto& item : world.items()) {
        // The head row has another data type. The cast gives null for it, which leaves it out of
        // the count.
        const auto* row = dynamic_cast<const LeaderBoardCellData*>(item.get());
        if (row && row->highlightEnabled) {
            ++highlighted;
            // The shared pointers are compared, so the row must hold the very same player object
            // as the board's own entry, not one that merely looks alike.
            EXPECT_EQ(row->player, profile().Model->GlobalLeaderBoard.you);
        }
    }
    // None is allowed as well, since the player need not be among those listed.
    EXPECT_LE(highlighted, 1);

    // Rows in view carry flags, never an empty frame.
    Step(3);
    for (const Ref<LeaderBoardCell>& cell : FindComponents<LeaderBoardCell>()) {
        if (cell->gameObject()->activeInHierarchy() && cell->flag()->gameObject()->activeSelf())
            EXPECT_TRUE(cell->flag()->sprite);
    }

    Tap("Tabs/Weekly");
    EXPECT_FALSE(world.gameObject()->activeSelf());
}

// The tab helpers are inherited, and the parameter adds the failure to play, given as the address
// of a predefined result.
class LeaderBoardFailureTest : public LeaderBoardTabsTest,
                               public testing::WithParamInterface<const DownloadResult*> {};

TEST_P(LeaderBoardFailureTest, OffersARetryWhenTheServiceFails) {
    Open();
    const LeaderBoardContainer& country = *popup->countryBoard();
    // The failure is in place before the tab is chosen, because choosing it sends the request.
    GameManager::instance()->SetTestResult(*GetParam());
    Tap("Tabs/Country");
    AwaitReply(country);
    EXPECT_TRUE(country.retryButton()->activeSelf());
    EXPECT_EQ(Listed(country), 0);
    EXPECT_FALSE(popups().isBlocking());

    // Success has to be set before the tap on retry, which asks again at once: the spinner is back
    // right after it.
    GameManager::instance()->SetTestResult(DownloadResult::Success);
    Tap("Country/Retry");
    EXPECT_TRUE(country.spinner()->activeSelf());
    AwaitReply(country);
    EXPECT_FALSE(country.retryButton()->activeSelf());
    EXPECT_GT(Listed(country), 0);
}

// Only addresses are taken here, so the results are not read until the test names are built and
// the tests run. The names come from the results themselves.
INSTANTIATE_TEST_SUITE_P(Failures, LeaderBoardFailureTest,
                         testing::Values(&DownloadResult::TimedOut,
                                         &DownloadResult::CouldNotConnectServer,
                                         &DownloadResult::Failure),
                         [](const auto& info) { return info.param->ToString(); });

TEST_F(LeaderBoardTabsTest, OneRequestAtATimeAndRepliesToALeftTabAreDropped) {
    Open();
    LeaderBoardContainer& world = *popup->worldBoard();
    int requests = 0;
    // The board's reply callback is kept here instead of being answered, so the test decides when
    // the answer comes, and whether the tab is still open by then.
    LeaderBoardContainer::BoardReply pending;
    world.SetUp([]() -> const LeaderBoard& { return profile().Model->GlobalLeaderBoard; },
                [&](LeaderBoardContainer::BoardReply reply) {
                    ++requests;
                    pending = reply;
                },
                "World");
    world.SetActive(true);
    // Activating the board has already sent the first request. A second call while that one is
    // unanswered must be ignored, so the count stays at 1.
    world.GenerateRequest();
    EXPECT_EQ(requests, 1);

    // The tab is left before the answer comes: nothing changes on screen.
    world.SetActive(false);
    LeaderBoard board;
    board.Players = {board.you};
    // The answer to the first request arrives after the tab was left. Although it is a success
    // with a player in it, the list must stay as it was.
    pending(DownloadResult::Success, board);
    Step(2);
    EXPECT_EQ(Listed(world), 0);

    // The next selection asks again, and the reply fills the list once.
    world.SetActive(true);
    // The count goes from 1 to 2: the request that was left behind does not hold back a new one.
    EXPECT_EQ(requests, 2);
    pending(DownloadResult::Success, board);
    pending(DownloadResult::Success, board);
    Step(2);
    EXPECT_EQ(Listed(world), 2);
}

TEST_F(LeaderBoardTabsTest, FlagsAndTopRowTexts) {
    struct FlagCase {
        std::string country;
        bool shown;
    };
    LeaderBoardContainer& world = OpenTheWorldBoard();
    const Ref<LeaderBoardCell> cell = FindComponent<LeaderBoardCell>();
    ASSERT_TRUE(cell);
    for (const FlagCase& c : {FlagCase{"", true}, {"fr", true}, {"FR", true}, {"zz", false}}) {
        SCOPED_TRACE(c.country);
        // For an empty country the test itself asks for "us". Upper and lower case must find the
        // same flag, while "zz" has none: its flag object stays active, but without a sprite.
        cell->StartTask(cell->LoadFlag(c.country.empty() ? "us" : c.country));
        Step(3);
        EXPECT_TRUE(cell->flag()->gameObject()->activeSelf());
        EXPECT_EQ(static_cast<bool>(cell->flag()->sprite), c.shown);
    }

    // A top row whose rating and rank moved with the reply flashes them once.
    auto top = std::dynamic_pointer_cast<LeaderBoardCellTopData>(world.items().front());
    ASSERT_TRUE(top);
    const Ref<LeaderBoardCellTop> head = FindComponent<LeaderBoardCellTop>();
    // Two copies are made, so the board's shared player stays unchanged: one serves as the old
    // standing, the other gets a new rank and 5 more points.
    auto before = std::make_shared<LeaderBoardPlayer>(*top->player);
    top->player = std::make_shared<LeaderBoardPlayer>(*before);
    top->player->Rank = -1;
    top->player->RatingPoints = before->RatingPoints + 5;
    top->oldPlayer = before;
    // SetCell compares the player with oldPlayer, starts the flash and clears oldPlayer. That
    // clearing is what keeps a later redraw from flashing again.
    head->SetCell(std::shared_ptr<LeaderBoardCellBase::LeaderBoardCellBaseData>(top), false);
    EXPECT_LT(head->ratingFlash()->factor(), 1);
    EXPECT_EQ(top->oldPlayer, nullptr);
    // With no old player left, the second call draws without a flash and the factor is back at 1.
    // Ranks count from 0, so rank 0 is shown as "1".
    top->player->Rank = 0;
    head->SetCell(std::shared_ptr<LeaderBoardCellBase::LeaderBoardCellBaseData>(top), false);
    EXPECT_EQ(head->ratingFlash()->factor(), 1);
    EXPECT_TRUE(IsShown("1"));
}

TEST_F(LeaderBoardTabsTest, TheTopRowShowsThePlayersPictureOnceItArrives) {
    OpenTheWorldBoard();
    const Ref<LeaderBoardCellTop> head = FindComponent<LeaderBoardCellTop>();
    ASSERT_TRUE(head);

    SocialManager& social = GameManager::SocialManager();
    // The answer must be set before the session is opened, since the login takes it from there.
    SocialNetworkSdk::instance().nextLogin = SocialNetworkSdk::LoginAnswer::Success;
    social.ManageFacebookSession({});
    ASSERT_EQ(social.facebookFriendManager->state(), FriendManagerState::Ready);
    EXPECT_FALSE(head->socialPicture()->mainTexture) << "the player's picture is on its way";

    const std::shared_ptr<IUser> local = social.facebookFriendManager->localUser();
    ASSERT_TRUE(local);
    const auto picture = std::make_shared<Texture>(50, 50);
    // The picture is put on the local user without telling anyone. The cast is unchecked and
    // relies on the manager's local user being its own User type.
    static_cast<FacebookFriendManager::User&>(*local).picture = picture;
    const auto someoneElse = std::make_shared<FacebookFriendManager::User>("friend");
    // The player's picture is already there to be found, so a head row that refreshed on any
    // user's event would show it now and fail the check. Only the event that names the local user
    // may bring it in.
    social.friendsUserChanged({someoneElse});
    EXPECT_FALSE(head->socialPicture()->mainTexture) << "a friend's picture is not the player's";
    social.friendsUserChanged({local});
    EXPECT_EQ(head->socialPicture()->mainTexture, picture);
}

}  // namespace

}  // namespace gorath
