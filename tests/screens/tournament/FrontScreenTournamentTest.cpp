/*
 * Plays the tournament's part in the main menu: the button that opens the leaderboards, and the
 * notices that follow an ended tournament. The rewards in the model decide what is shown. A
 * placement brings up the end notice and then the start notice, while prizes without a placement
 * go through the box celebration straight to the start notice. The menu's blocker is lifted when
 * the sequence is over.
 */
#include <memory>

#include "base/text/Format.h"
#include "foundation/text/Strings.h"

#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/tournament/TournamentNotices.h"
#include "screens/tournament/TournamentPopup.h"
#include "service/rewards/RewardItemKinds.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"

namespace gorath {

namespace {

class FrontScreenTournamentTest : public FrontScreenFixture {
protected:
    FrontScreenTournamentTest() {
        model().TutorialCompleted = true;
        model().TipsSeen.insert("TournamentUnlocked");
    }

    // Closed popups may still be found as components, so being up means both existing and being
    // active in the hierarchy.
    static bool IsUp(const Component* popup) {
        return popup && popup->gameObject()->activeInHierarchy();
    }
};

TEST_F(FrontScreenTournamentTest, TheTournamentButtonOpensTheLeaderboards) {
    FrontScreen& screen = Open();
    const Ref<GameObject> button = screen._regular->tournamentButton;
    StepSeconds(1);
    ASSERT_TRUE(button->activeInHierarchy());
    ASSERT_TRUE(IsInteractable(*button));
    Tap(button->name());
    ASSERT_TRUE(IsUp(FindComponent<TournamentPopup>().get()));
    EXPECT_TRUE(IsShown(Strings::Get("LEADERBOARD_TAB_BUTTON_WORLD")));
    PressBack();
    EXPECT_FALSE(IsUp(FindComponent<TournamentPopup>().get()));
}

TEST_F(FrontScreenTournamentTest, AnEndedTournamentShowsItsPlaceThenTheNextOne) {
    // The reward is in the model before the screen is pushed, so the menu meets it while coming
    // up. Places count from 0: the 2 here is told as "3".
    model().Rewards[RewardsListType::TournamentRewards].Add(
        std::make_shared<TournamentRewardItem>(2));
    Ref<FrontScreen> screen;
    // The screen arrives through the callback, and the pointer is empty until then; the last wait
    // therefore tests it before reading the blocker.
    ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
    ASSERT_TRUE(StepUntil([] { return IsUp(FindComponent<TournamentEndPopup>().get()); }, 15));
    EXPECT_TRUE(IsShown(Format(Strings::Get("TOURNAMENT_END_POPUP_BODY1"), "3")));
    Tap("TournamentEndPopup/Body/Frame/Ok");
    ASSERT_TRUE(StepUntil([] { return IsUp(FindComponent<TournamentStartPopup>().get()); }, 15));
    EXPECT_FALSE(IsUp(FindComponent<TournamentEndPopup>().get()));
    StepSeconds(1);
    Tap("TournamentStartPopup/Body/Frame/Ok");
    EXPECT_TRUE(StepUntil([&] { return screen && !screen->_blocker->activeSelf(); }, 15));
    EXPECT_FALSE(IsUp(FindComponent<TournamentStartPopup>().get()));
}

TEST_F(FrontScreenTournamentTest, PrizesWithoutAPlaceStillAnnounceTheNextTournament) {
    FrontScreen& screen = Open();
    // Gold alone carries no placement. It is added after the menu has opened, so the sequence is
    // started by hand.
    model().Rewards[RewardsListType::TournamentRewards].Add(
        std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 25));
    screen.StartCelebrationSequence(model().Rewards);
    // The celebration takes its tap only once it says it is waiting for one; an earlier tap would
    // not count as the answer.
    const auto celebrating = [] {
        const Ref<MysteryBoxCelebration> celebration = FindComponent<MysteryBoxCelebration>();
        return celebration && celebration->waitingForTap();
    };
    ASSERT_TRUE(StepUntil(celebrating, 15));
    Tap("MysteryBoxCelebration");
    ASSERT_TRUE(StepUntil([] { return IsUp(FindComponent<TournamentStartPopup>().get()); }, 15));
    EXPECT_FALSE(IsUp(FindComponent<TournamentEndPopup>().get())) << "there is no place to tell";
    StepSeconds(1);
    Tap("TournamentStartPopup/Body/Frame/Ok");
    EXPECT_TRUE(StepUntil([&] { return !screen._blocker->activeSelf(); }, 15));
}

}  // namespace

}  // namespace gorath
