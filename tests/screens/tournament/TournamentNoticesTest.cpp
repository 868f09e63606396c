/*
 * Opens the two tournament notices directly and checks their texts, their cup and their closing.
 * ShowEnd and ShowStart pass a held callback to the popup, and Close taps the button and then runs
 * that callback, so each notice has to be closed before the next is shown. One test takes its
 * placement from the offline service by letting a tournament run out; the other makes its own to
 * see the same popup used twice.
 */
#include <memory>
#include <string>

#include "base/text/Format.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Transform.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "screens/tournament/TournamentNotices.h"
#include "screens/tournament/TournamentPopupTest.h"
#include "service/offline/OfflineRules.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath {

namespace {

class TournamentNoticesTest : public TournamentPopupTest {
protected:
    /// As the main menu opens them.
    void ShowEnd(const std::shared_ptr<TournamentRewardItem>& placement) {
        popups().CreateTournamentEndPopup(
            Strings::Get("TOURNAMENT_END_POPUP_TITLE"),
            Format(Strings::Get("TOURNAMENT_END_POPUP_BODY1"), placement->GetAmountAsString()),
            Strings::Get("TOURNAMENT_END_POPUP_CLOSE_TEXT"), placement, Hold());
        Step(2);
    }
    void ShowStart() {
        popups().CreateTournamentStartPopup(Strings::Get("TOURNAMENT_START_POPUP_TITLE"),
                                            Strings::Get("TOURNAMENT_START_POPUP_BODY1"),
                                            Strings::Get("TOURNAMENT_START_POPUP_CLOSE_TEXT"),
                                            Hold());
        Step(2);
    }
    // The tap must have left exactly one callback in the held list. It is run by hand and the list
    // is cleared, or the next Close would find two. A failed ASSERT here leaves only this helper,
    // not the test that called it.
    void Close() {
        Tap("Ok");
        ASSERT_EQ(held.size(), 1u);
        held.front()();
        held.clear();
        Step(3);
    }
    /// The 3D cup of that tier stands in the notice, one reward only, and settles into its idle.
    void ExpectCup(const TournamentEndPopup& end, int tier) {
        const Ref<MysteryBoxItem> reward = end.reward();
        ASSERT_TRUE(reward && reward->_obj);
        EXPECT_EQ(reward->_obj->name(), "Cup" + std::to_string(tier));
        // A single child means that an earlier cup was taken away, which matters when the popup is
        // shown again.
        EXPECT_EQ(reward->holder->transform()->childCount(), 1);
        EXPECT_TRUE(StepUntil([&] { return reward->_obj->mAnimation->IsPlaying("idle"); }, 5));
    }
    // Takes any profile request whose callback gets a result and one more value, and waits for the
    // answer. The result itself is not looked at, so the callers check the model instead.
    template <class Method>
    void Call(Method action) {
        bool answered = false;
        (profile().*action)([&](const DownloadResult&, const auto&) { answered = true; });
        Await([&] { return answered; });
    }
};

TEST_F(TournamentNoticesTest, AnEndedTournamentPaysItsPlaceThenTheNextOneStarts) {
    // The first update fills in the participants and gives the edition to compare with at the end.
    Call(&LocalPlayerManager::UpdateTournament);
    ASSERT_FALSE(profile().Model->Tournament.Players.empty());
    const int edition = profile().Model->Tournament.Count;

    // The offline clock passes the end.
    DummyServerAdapter::rules().player.Tournament->Finish = DateTime::Now().AddMinutes(-1);
    Call(&LocalPlayerManager::UpdateTournament);
    std::shared_ptr<TournamentRewardItem> placement;
    for (const auto& item :
         profile().Model->Rewards[RewardsListType::TournamentRewards].RewardList) {
        // Other prizes may share the list; the cast gives null for them and they are passed over.
        if (auto found = std::dynamic_pointer_cast<TournamentRewardItem>(item)) placement = found;
    }
    ASSERT_TRUE(placement);

    ShowEnd(placement);
    const Ref<TournamentEndPopup> end = FindComponent<TournamentEndPopup>();
    ASSERT_TRUE(end && end->gameObject()->activeInHierarchy());
    EXPECT_TRUE(IsShown(Strings::Get("TOURNAMENT_END_POPUP_TITLE")));
    // The place is told by the message alone.
    EXPECT_TRUE(IsShown(
        Format(Strings::Get("TOURNAMENT_END_POPUP_BODY1"), placement->GetAmountAsString())));
    // The same amount that gives the place in the text also picks the cup's tier.
    ExpectCup(*end, placement->Amount);
    Close();
    EXPECT_FALSE(end->gameObject()->activeInHierarchy());

    ShowStart();
    EXPECT_TRUE(IsShown(Strings::Get("TOURNAMENT_START_POPUP_BODY1")));
    Close();
    EXPECT_FALSE(popups().isBlocking());
    Call(&LocalPlayerManager::UpdateTournament);
    EXPECT_GE(profile().Model->Tournament.Count, edition);
}

TEST_F(TournamentNoticesTest, AnEndShownAgainShowsTheNewPlace) {
    // Place 0 comes first and 4 second, so a cup or text left over from the first showing would be
    // noticed. The popup and its reward item are expected to be the same objects both times; only
    // the cup inside changes, and 4 is told as "5".
    ShowEnd(std::make_shared<TournamentRewardItem>(0));
    const Ref<TournamentEndPopup> end = FindComponent<TournamentEndPopup>();
    Close();
    const Ref<MysteryBoxItem> first = end->reward();
    ShowEnd(std::make_shared<TournamentRewardItem>(4));
    EXPECT_EQ(FindComponent<TournamentEndPopup>(), end);
    EXPECT_EQ(end->reward(), first);
    ExpectCup(*end, 4);
    EXPECT_TRUE(IsShown(Format(Strings::Get("TOURNAMENT_END_POPUP_BODY1"), "5")));
    Close();
}

}  // namespace

}  // namespace gorath
