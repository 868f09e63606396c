/*
 * Runs the main menu against a service that turns its calls down, and checks that blockers lift,
 * the player's profile keeps its values and the expected popup appears. A test swaps a
 * RefusingServer into the profile, triggers one of the menu's requests, steps the host until the
 * answer has arrived, and then reads the popup title, the blockers, the model and the server's
 * call count. Whether the server is swapped before or after Open() matters, because the menu may
 * send requests while it opens. Loops over the refusals put the menu back in order at the end of a
 * round, so that one round's popup is not taken for the next one's.
 */
#include <string>
#include <vector>

#include "battle/presentation/scenery/heroes/Gorath_Normalized.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/heroes/GorathSelection.h"
#include "platform/ads/VideoAdsManager.h"
#include "screens/popups/RenamePopup.h"
#include "support/ExpectedErrors.h"
#include "support/game/ErrorPopups.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto mana = ConsumableConstants::ManaCharge;

/// What the service may answer besides success, with the popup that says so and its button.
struct Refusal {
    // RefusingServer passes this to the callback together with a null player.
    DownloadResult result;
    // A key for Strings::Get, whose text is compared with the popup's title. It also names the
    // round in failure traces.
    const char* title;
    // True when the popup's Ok button sends the request again instead of just closing.
    bool retries;
};

// The loops take these in order, and the deck test breaks off at UpdateTheApp, so an entry placed
// after it would not be tried there.
const Refusal refusals[]{
    {DownloadResult::TimedOut, "SERVER_TIMEOUT", true},
    {DownloadResult::CouldNotConnectServer, "SERVER_COULD_NOT_CONNECT", true},
    {DownloadResult::Failure.WithCode(-1), "PURCHASE_CANCELED_ERROR", false},
    {DownloadResult::UpdateTheApp, "SERVER_UPDATE_APP", false},
};

class FrontScreenServiceTest : public FrontScreenFixture {
protected:
    // Installs a new server that gives this answer to each call, and returns it so that the test
    // can read its count. The count starts at zero each time, and the server stays in the profile
    // until another SetServer.
    std::shared_ptr<RefusingServer> Refuse(const DownloadResult& result) {
        auto server = std::make_shared<RefusingServer>(result);
        profile().SetServer(server);
        return server;
    }
};

TEST_F(FrontScreenServiceTest, AFailedVideoClaimLiftsTheBlockerAndLeavesTheProfile) {
    FrontScreen& screen = Open();
    // Read once before the loop, so a change in any round shows up against the same starting
    // amount.
    const int wallet = model().currency.at(gold);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        const auto server = Refuse(refusal.result);
        // Called directly, as if a video had just been watched to its end, so no video has to be
        // shown.
        screen.OnVideoWatched(true);
        StepSeconds(1);
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking()) << "the popup can be answered";
        EXPECT_FALSE(screen._blocker->activeSelf());
        EXPECT_EQ(model().currency.at(gold), wallet);
        // For a timeout the claim itself is call 1 and the tap on Ok makes call 2. The second call
        // is refused too, which is why the cleanup below has to follow the retry.
        if (refusal.retries) {
            Tap("Ok");
            StepSeconds(1);
            EXPECT_EQ(server->calls, 2) << "its retry asks again";
        }
        Popup::ClosePopups();
        ui().otherPopupManager->ClearStack(false);
        Step();
    }
    // This server is here just to count. Its Success is not meant to reach the menu, since the
    // claim must not be sent at all.
    const auto server = Refuse(DownloadResult::Success);
    ui().otherPopupManager->ActivateBlocker(true);  // as it is while a video shows
    screen.OnVideoWatched(false);
    StepSeconds(1);
    EXPECT_EQ(server->calls, 0) << "a video that failed to show claims nothing";
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

TEST_F(FrontScreenServiceTest, AClaimedBoxAsksForTheNextVideoWhenNoneIsLeft) {
    FrontScreen& screen = Open();
    VideoAdsManager& videos = VideoAdsManager::instance();
    // The state must start as something else, or the check at the end would pass without the claim
    // having asked for new videos.
    ASSERT_NE(videos.currentVideoState(), VideoAdsManager::VideoState::NoVideos);
    screen.OnVideoWatched(true);
    StepSeconds(1);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking()) << "the box is claimed";
    EXPECT_EQ(videos.currentVideoState(), VideoAdsManager::VideoState::NoVideos)
        << "the videos are cached again";
}

TEST_F(FrontScreenServiceTest, WithoutAVideoToShowTheBoxOnlyAsksForOneAndBlocksNothing) {
    FrontScreen& screen = Open();
    const auto server = Refuse(DownloadResult::Success);
    // The click is passed in as the button object, without a pointer, so the box needs no place on
    // screen.
    screen.ButtonClicked(screen._regular->expandMysteryboxButton.get());
    Step(3);
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    // An empty handler shows that the menu is not left listening for a video that never started.
    EXPECT_FALSE(VideoAdsManager::instance().OnVideoWatched);
    EXPECT_EQ(server->calls, 0);
}

TEST_F(FrontScreenServiceTest, AFailedTournamentRefreshWaitsForTheNextRound) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        // The refusing server and the expired end date must both be in place before Open(),
        // because the menu asks for the refresh on its own once it is up.
        const auto server = Refuse(refusal.result);
        model().Tournament.EndDate = DateTime::Now() - TimeSpan::FromMinutes(1);
        const int wallet = model().currency.at(gold);
        FrontScreen& screen = Open();
        StepSeconds(2);
        EXPECT_EQ(server->calls, 1) << "not again while the service keeps failing";
        EXPECT_FALSE(screen._blocker->activeSelf());
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_EQ(model().currency.at(gold), wallet);
        // One second past the refresh interval, so the next round is certainly due. The count then
        // goes from 1 to 2.
        PassTime(design().TournamentRefreshTime + TimeSpan::FromSeconds(1));
        Step(3);
        EXPECT_EQ(server->calls, 2);
        // Takes the menu down, so that the next refusal meets a newly opened one.
        ui().ClearStack(true);
        Step();
    }
}

TEST_F(FrontScreenServiceTest, TheTournamentRefreshWaitsOnlyForPopupsOtherThanTheTournaments) {
    const struct {
        const char* popup;
        // Requests expected while the popup is open: 1 if the refresh goes ahead over it, 0 if it
        // is held back.
        int calls;
    } cases[] = {{"tournament", 1}, {"settings", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        FrontScreen& screen = Open();
        // Swapped in after Open(), so requests made during opening are not counted.
        const auto server = Refuse(DownloadResult::Failure);
        const std::string popup = c.popup;
        screen.ButtonClicked(popup == "tournament" ? screen._regular->tournamentButton.get()
                                                   : screen._settingsButton.get());
        StepSeconds(1);
        // The tournament expires only once the popup is up, so the refresh falls due while the
        // popup is open.
        model().Tournament.EndDate = DateTime::Now() - TimeSpan::FromMinutes(1);
        PassTime(design().TournamentRefreshTime + TimeSpan::FromSeconds(1));
        StepSeconds(1);
        EXPECT_EQ(server->calls, c.calls);
        Popup::ClosePopups();
        ui().ClearStack(true);
        Step();
    }
}

TEST_F(FrontScreenServiceTest, ARenameThatFailsKeepsThePopupOpenAndTheName) {
    const std::string name = model().Name;
    FrontScreen& screen = Open();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        Refuse(refusal.result);
        screen.ShowRenamePopup(name);
        StepSeconds(0.5);
        FindComponent<InputField>()->SetText("Kestrel");
        Tap("Yes");
        // Waits for the title instead of a fixed time, since the popup appears only after the
        // refusal has come back.
        Await([&] { return !PopupText("Title").empty(); });
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_TRUE(FindComponent<RenamePopup>()) << "still open, to try again";
        EXPECT_EQ(model().Name, name);
        Popup::ClosePopups();
        ui().otherPopupManager->ClearStack(false);
        Step();
    }
    // Puts the fixture's own service back, so the same steps now succeed and the callback reports
    // the end of the rename.
    profile().SetServer(service);
    bool finished = false;
    screen.ShowRenamePopup(name, [&] { finished = true; });
    StepSeconds(0.5);
    FindComponent<InputField>()->SetText("Kestrel");
    Tap("Yes");
    Await([&] { return finished; });
    EXPECT_FALSE(FindComponent<RenamePopup>());
    EXPECT_EQ(screen._nameLabel->text, "Kestrel");
    EXPECT_TRUE(screen._renameHolder->activeSelf());
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

TEST_F(FrontScreenServiceTest, TheDeckIsSavedWhenItClosesAndAFailedSaveIsTold) {
    // With the tip already seen, opening the deck has no tip left to mark.
    model().TipsSeen.insert("UnitsAndSpellsUnlocked");
    FrontScreen& screen = Open();
    const int hero = model().SelectedGorath->Gorath->gorathData->ID;
    const int unit = model().SelectedGorath->Gorath->units.front()->ID;
    // Sets one unit aside straight in the model, raises the changed flag that the deck's own
    // controls would raise, then opens the deck and closes it with the back key. The closing is
    // what sends the save.
    const auto closeTheDeckSetAside = [&] {
        model().SelectedGorath->DeselectedUnits = {unit};
        profile().UnitAndSpellDeselectionChanged = true;
        // By the button itself: the deck, once made, has a tab of the same name.
        Step(2);
        host.Tap(ScreenPointOf(*screen._regular->unitsButton).value());
        StepSeconds(0.5);
        ASSERT_TRUE(screen.lastPopUp);
        PressBack();
    };
    closeTheDeckSetAside();
    // The flag falls once the save has been accepted, so the record can be read after this.
    Await([&] { return !profile().UnitAndSpellDeselectionChanged; });
    EXPECT_EQ(record().Goraths.at(hero).DeselectedUnits, std::vector<int>{unit});
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());

    // The update popup comes last: it leaves the player only the way to the store.
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.title);
        const auto server = Refuse(refusal.result);
        closeTheDeckSetAside();
        Await([&] { return !PopupText("Title").empty(); });
        EXPECT_EQ(PopupText("Title"), Strings::Get(refusal.title));
        EXPECT_EQ(server->calls, 1) << "told once, without a retry of its own";
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        EXPECT_TRUE(profile().UnitAndSpellDeselectionChanged) << "kept for the next save";
        if (refusal.result == DownloadResult::UpdateTheApp) break;
        PressBack();
        StepSeconds(1);
        EXPECT_EQ(PopupText("Title"), "") << "the player is back on the menu";
    }
}

TEST_F(FrontScreenServiceTest, AFailedChargePurchaseGivesBackWhatWasPaid) {
    model().currency[gold] = record().Wallet[dto::Common::CurrencyType::Gold] = 10'000;
    FrontScreen& screen = Open();
    const auto server = Refuse(DownloadResult::TimedOut);
    const int stock = model().Consumables.at(mana);
    Tap("ManaCharges");
    StepSeconds(0.5);
    Tap("ManaPrice");
    // Charges are sent two seconds after the last tap, so three seconds cover both the wait and
    // the refusal.
    StepSeconds(3);
    EXPECT_EQ(server->calls, 1);
    EXPECT_EQ(PopupText("Title"), Strings::Get("SERVER_TIMEOUT"));
    EXPECT_EQ(model().Consumables.at(mana), stock);
    EXPECT_EQ(model().currency.at(gold), 10'000);
    EXPECT_EQ(screen._regular->manaAmountLabel->Value, stock);
    EXPECT_EQ(screen._coinsAmountLabel->Value, 10'000);
    PressBack();
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    EXPECT_FALSE(screen._blocker->activeSelf());
}

TEST_F(FrontScreenServiceTest, AHeroWithoutAModelOrSkinStillLetsTheMenuShow) {
    GorathData missing = *model().SelectedGorath->Gorath->gorathData;
    missing.referenceName = "Nobody";
    bool called = false;
    // The flag is checked right after the call with no step between, so the callback has to run
    // before CreateNormalizedGorath returns, even when there is no model to load.
    Gorath_Normalized::CreateNormalizedGorath(missing, nullptr, [&](Gorath_Normalized* model) {
        called = true;
        EXPECT_FALSE(model->SkinController);
    });
    EXPECT_TRUE(called);

    model().SelectedGorath->SelectedSkinInfo->skin->skinID = 40;
    // Announced before Open(), because the error is raised while the menu builds the hero.
    ExpectError("has no skin 40");
    FrontScreen& screen = Open();
    EXPECT_TRUE(screen._regular->_normalized->SkinController);
}

}  // namespace
}  // namespace gorath
