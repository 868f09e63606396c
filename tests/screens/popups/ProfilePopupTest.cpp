/*
 * Exercises the profile popup against the offline service: its two tabs, the free first health
 * upgrade, purchases that succeed or fail, and the preview of the next level. Requests travel from
 * a tap through the player profile to the service, and the answer comes back while frames are
 * stepped, so the tests wait with Await or StepSeconds before they look. The service's rules and
 * the profile's model are separate copies of the player, and some tests compare both. Failures are
 * staged by giving the service a test result, which stays in force until it is set back to
 * Success.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/text/Format.h"
#include "base/text/Str.h"
#include "engine/widgets/Label.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/Claimables.h"
#include "gamedata/meta/EnumProperties.h"
#include "screens/popups/FrontScreenPopupTest.h"
#include "screens/popups/OverviewContainer.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/results/XpBarScript.h"
#include "screens/shop/rewards/LevelUpMysteryBoxItem.h"
#include "screens/tutorial/UITutorialHighlight.h"
#include "screens/upgrades/UpgradesListCell.h"
#include "service/offline/OfflineRules.h"
#include "support/game/BadgeDigits.h"
#include "support/game/ErrorPopups.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

namespace {

using enum UpgradeablesConstants;

// Connects and loads the player in the constructor, because the claim can be removed from the
// model only once the model has been loaded.
class ProfilePopupTest : public FrontScreenPopupTest {
protected:
    ProfilePopupTest() {
        ConnectOfflineService();
        // A player fresh from the tutorial, who has not had the free upgrade yet.
        std::erase(DummyServerAdapter::rules().player.OneTimeClaimables,
                   OneTimeClaim::FirstHealthUpgrade);
        // The claim is recorded in the service's rules and in the loaded model, so it has to go
        // from both for the two to agree that the upgrade is still due.
        profile().Model->OneTimeClaimables.erase(OneTimeClaim::FirstHealthUpgrade);
    }

    void Open() {
        // As the menu's reward sequence does.
        const auto celebrate = [this] {
            // Counted so that tests can tell whether a reward was celebrated, apart from whether
            // it was added to the profile.
            ++celebrations;
            profile().AddAndClearReward();
        };
        popups().CreateProfilePopup(celebrate, Hold());
        Step();
        popup = FindComponent<ProfilePopup>();
    }

    // The tier the player has bought, as opposed to Unlocked, which is the highest tier open for
    // purchase. The free upgrade raises the latter from 0 to 1, and buying then raises the former.
    static int Tier(UpgradeablesConstants kind) {
        return profile().Model->CurrentUpgradeValues.at(kind);
    }
    static int Unlocked(UpgradeablesConstants kind) {
        return profile().Model->MaximumUpgradeValues.at(kind);
    }
    static std::string Text(std::string_view path) {
        return GameObject::Find(path)->GetComponent<Label>()->text;
    }
    static const OverviewContainer& upgrades() { return *FindComponent<OverviewContainer>(); }
    // A highlight that exists but is inactive counts as absent, so the tests need not care whether
    // taking it down destroys it or hides it.
    static bool Highlighted() {
        const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
        return highlight && highlight->gameObject()->activeInHierarchy();
    }
    bool PopupIsUp() const { return popup && popup->gameObject()->activeInHierarchy(); }

    /// Answers the free first upgrade's notice, and waits for the service.
    void TakeTheFreeUpgrade() {
        // The notice does not come up at once: the test that stops after 0.4 seconds still finds
        // none. The blocker is up meanwhile, and its fall is what marks the service's answer, be
        // it a success or a failure.
        StepSeconds(0.6);
        ASSERT_TRUE(IsShown("Great!"));
        Tap("Frame/Ok");
        Await([&] { return !popups().isBlocking(); });
        Step(3);
    }

    /// A player who had the free health tier before this opening, and has the gold to buy more.
    void MakeRich() {
        // Claiming first keeps the free upgrade's notice from covering the rows that the test
        // wants to tap. AddAndClearReward then moves what was claimed into the profile.
        Call(&LocalPlayerManager::ClaimOneTime, std::string(OneTimeClaim::FirstHealthUpgrade));
        Call(&LocalPlayerManager::GetCheatGold, 100000);
        profile().AddAndClearReward();
    }

    // Runs a profile request to its end. The callback refers to a local variable, so the method
    // must not return before the answer has come; Await steps frames until then.
    template <class Method, class... Args>
    void Call(Method action, const Args&... arguments) {
        bool answered = false;
        (profile().*action)(arguments...,
                            [&](const DownloadResult&, const auto&) { answered = true; });
        Await([&] { return answered; });
    }

    void TapBuy(UpgradeablesConstants kind) {
        // Rows are made anew when the profile changes, so a few frames pass before they are
        // searched. The row is found by its localized name, not by its position, and the tap goes
        // to where its button stands on screen.
        Step(2);
        for (const Ref<UpgradesListCell>& cell : FindComponents<UpgradesListCell>()) {
            if (cell->transform()
                    ->FindDescendant("Name")
                    ->gameObject()
                    ->GetComponent<Label>()
                    ->text == GorathExtensions::Properties(kind).localizedName()) {
                return host.Tap(ScreenPointOf(*cell->buyBtn()).value());
            }
        }
        FAIL() << "no row";
    }

    int celebrations = 0;
    Ref<ProfilePopup> popup;
};

TEST_F(ProfilePopupTest, BeforeTheEndOfTheTutorialALockCoversEachTab) {
    // Set before opening. The free upgrade is still unclaimed here, yet its notice must stay away
    // while the tutorial is unfinished.
    profile().Model->TutorialCompleted = false;
    Open();
    StepSeconds(1);
    // Each tab's caption is written through the tab's own state handler.
    EXPECT_EQ(Text("Tabs/Upgrades/Label"), Strings::Get("PROFILE_POPUP_UPGRADES_TAB"));
    EXPECT_EQ(Text("Tabs/LevelUp/Label"), Strings::Get("PROFILE_POPUP_LEVEL_UP_REWARDS_TAB"));
    EXPECT_TRUE(IsShown("Upgrades locked"));
    EXPECT_FALSE(IsShown("Great!"));

    Tap("Tabs/LevelUp");
    EXPECT_TRUE(IsShown("Rewards locked"));
    EXPECT_FALSE(IsShown("Upgrades locked"));
    // The next level is not filled in.
    EXPECT_FALSE(GameObject::Find("LevelUp/Next/Badge")->GetComponentInChildren<MysteryBoxItem>());
    EXPECT_EQ(Text("LevelUp/Next/Names"), "");

    PressBack();
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    Step();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(ProfilePopupTest, TheFreeFirstUpgradeIsOfferedOnceAndItsRowStandsOutUntilBought) {
    Open();
    // Early enough that the blocker is already up but the notice is not. The helper then steps
    // another 0.6 seconds.
    StepSeconds(0.4);
    EXPECT_TRUE(popups().isBlocking());
    EXPECT_FALSE(IsShown("Great!"));
    TakeTheFreeUpgrade();
    EXPECT_EQ(Unlocked(HitPoints), 1);
    EXPECT_TRUE(profile().Model->OneTimeClaimables.contains(OneTimeClaim::FirstHealthUpgrade));
    EXPECT_EQ(celebrations, 1);
    EXPECT_EQ(upgrades().rows().size(), 4u);
    // The row carries the tier that the celebration has just added to the profile, so the order is
    // claim, celebrate, add the reward, refresh the rows.
    EXPECT_EQ(upgrades().rows()[0].content.MaxUnlockable, 1);

    ASSERT_TRUE(Highlighted());
    const Ref<UITutorialHighlight> highlight = FindComponent<UITutorialHighlight>();
    ASSERT_EQ(highlight->lifted().size(), 1u);
    const Ref<UpgradesListCell> row =
        highlight->lifted()[0].objectToShow->GetComponent<UpgradesListCell>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->transform()->FindDescendant("Name")->gameObject()->GetComponent<Label>()->text,
              GorathExtensions::Properties(HitPoints).localizedName());
    EXPECT_EQ(highlight->indicators().size(), 1u) << "an arrow at its buy button";
    // The rows are made anew from the profile while it stands out.
    Call(&LocalPlayerManager::GetCheatGold, 10);
    profile().AddAndClearReward();
    Step(3);
    ASSERT_TRUE(Highlighted());
    // Neither the back key nor the close button may get through while the row stands out, which is
    // why held stays empty below.
    PressBack();
    Tap("Frame/Close");
    StepSeconds(0.5);
    EXPECT_TRUE(Highlighted()) << "only the purchase takes it down";
    EXPECT_TRUE(held.empty());

    // The purchase takes the highlight down and brings up a message of its own, which has to be
    // answered before the close button works again.
    TapBuy(HitPoints);
    Await([&] { return Tier(HitPoints) == 1; });
    Step(3);
    EXPECT_FALSE(Highlighted());
    EXPECT_TRUE(IsShown(Strings::Get("TUTORIAL_AFTER_UPGRADE_POPUP_MESSAGE")));
    Tap("Frame/Ok");
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown(Strings::Get("TUTORIAL_AFTER_UPGRADE_POPUP_MESSAGE")));
    Tap("Frame/Close");
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    // A second opening in the same session, now with the claim recorded, must not offer the
    // upgrade again.
    Open();
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Great!"));
}

TEST_F(ProfilePopupTest, NoRowStandsOutThatCouldLeaveThePlayerUnderItsShade) {
    // The reward is still waiting behind another celebration: the tier is not unlocked yet.
    const auto pending = [this] { ++celebrations; };
    // This action counts but does not add the reward, unlike the one in Open. The unlocked tier
    // therefore stays at 0, and a highlighted row would have nothing to buy while its shade
    // blocked the rest.
    popups().CreateProfilePopup(pending, Hold());
    Step();
    popup = FindComponent<ProfilePopup>();
    TakeTheFreeUpgrade();
    EXPECT_EQ(celebrations, 1);
    EXPECT_FALSE(Highlighted());
    profile().AddAndClearReward();

    // A purchase that fails takes the shade down, so that a service that keeps failing does not
    // hold the player in the popup.
    for (const DownloadResult& failure :
         {DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_CANCELED_ERROR),
          DownloadResult::TimedOut}) {
        SCOPED_TRACE(failure.ToString());
        // Raised again in each round, since the failure of the round before has taken it down.
        FindComponent<OverviewContainer>()->SetUpNotificationForUpdate(HitPoints);
        ASSERT_TRUE(Highlighted());
        service->SetTestDownloadResult(failure);
        TapBuy(HitPoints);
        StepSeconds(1);
        // Set back before the error is answered, so that nothing that follows meets the staged
        // failure.
        service->SetTestDownloadResult(DownloadResult::Success);
        EXPECT_FALSE(Highlighted());
        EXPECT_NE(PopupText("Message"), "");
        EXPECT_EQ(Tier(HitPoints), 0);
        Tap("Frame/Ok");
        StepSeconds(0.5);
    }
    // Fetched while the popup is still up, so that the test can call the list after the popup has
    // closed.
    const Ref<OverviewContainer> list = FindComponent<OverviewContainer>();
    Tap("Frame/Close");
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    Step(2);
    list->SetUpNotificationForUpdate(HitPoints);
    EXPECT_FALSE(Highlighted()) << "nothing stands out over the menu once the popup is gone";
}

class FreeUpgradeFailureTest : public ProfilePopupTest,
                               public testing::WithParamInterface<DownloadResult> {};

TEST_P(FreeUpgradeFailureTest, LiftsTheBlockerAndChangesNothing) {
    const DownloadResult& result = GetParam();
    Open();
    service->SetTestDownloadResult(result);
    // Its tap on the notice sends the claim, which meets the staged failure. The blocker must fall
    // all the same, or the player could do nothing more.
    TakeTheFreeUpgrade();
    EXPECT_FALSE(popups().isBlocking());
    EXPECT_EQ(Unlocked(HitPoints), 0);
    EXPECT_EQ(celebrations, 0);
    EXPECT_NE(PopupText("Message"), "");

    // A time-out or a lost connection is tried again from its popup, and then goes through.
    service->SetTestDownloadResult(DownloadResult::Success);
    if (result != DownloadResult::TimedOut && result != DownloadResult::CouldNotConnectServer)
        return;
    // This button belongs to the error popup and sends the claim again. With the service back at
    // Success the tier goes from 0 to 1 and the celebration runs once.
    Tap("Frame/Ok");
    Await([&] { return celebrations == 1; });
    EXPECT_EQ(Unlocked(HitPoints), 1);
    EXPECT_FALSE(popups().isBlocking());
}

// The result's text becomes part of the test's name, so it must be unique in this list and hold
// only characters that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Failures, FreeUpgradeFailureTest,
                         testing::Values(DownloadResult::TimedOut, DownloadResult::Failure,
                                         DownloadResult::CouldNotConnectServer,
                                         DownloadResult::UpdateTheApp,
                                         DownloadResult::ServerRunningOldVersion),
                         [](const auto& info) { return info.param.ToString(); });

TEST_F(ProfilePopupTest, BuyingATierSpendsTheGoldAndRefreshesTheRow) {
    MakeRich();
    Open();
    const int before = Tier(HitPoints);
    // Read from the service's own wallet, so the test shows that the gold was spent there and not
    // just in the display.
    const int gold = DummyServerAdapter::rules().player.Wallet.at(dto::Common::CurrencyType::Gold);
    TapBuy(HitPoints);
    Await([&] { return Tier(HitPoints) == before + 1; });
    Step(3);
    EXPECT_LT(DummyServerAdapter::rules().player.Wallet.at(dto::Common::CurrencyType::Gold), gold);
    EXPECT_EQ(upgrades().rows()[0].content.current, before + 1);
    EXPECT_EQ(upgrades().rows().size(), 4u);
    EXPECT_FALSE(popups().isBlocking());
}

// Each of the profile's events brings what it changed; the rest comes from the profile.
TEST_F(ProfilePopupTest, TheRowsFollowWhatEachEventBrings) {
    MakeRich();
    Open();
    Step(2);
    // Rows stand in the order of the enum, so a kind's value serves as its index; at() throws if
    // that row is missing.
    const auto row = [](UpgradeablesConstants kind) {
        return upgrades().rows().at(static_cast<std::size_t>(kind)).content;
    };
    // A changed copy goes out with the event while the model keeps its old values. A row that
    // shows the 3 extra tiers can thus have them only from the event.
    OverviewContainer::UpgradeValues maximum = profile().Model->MaximumUpgradeValues;
    maximum.at(Mana) += 3;
    profile().OnMaximumUpgradeChanged(maximum);
    Step(2);
    EXPECT_EQ(row(Mana).MaxUnlockable, Unlocked(Mana) + 3);
    EXPECT_EQ(row(Mana).current, Tier(Mana));

    OverviewContainer::UpgradeValues current = profile().Model->CurrentUpgradeValues;
    current.at(HitPoints) += 2;
    profile().OnCurrentUpgradeChanged(current);
    Step(2);
    EXPECT_EQ(row(HitPoints).current, Tier(HitPoints) + 2);
    // The second event carries current tiers only, so the maximum is read from the profile again
    // and the 3 extra tiers of the first event are gone.
    EXPECT_EQ(row(Mana).MaxUnlockable, Unlocked(Mana));
    EXPECT_EQ(upgrades().rows().size(), LocalPlayer::UpgradeablesTypes.size());
}

TEST_F(ProfilePopupTest, AFailedPurchaseLiftsTheBlockerAndKeepsTheTier) {
    MakeRich();
    Open();
    std::vector<DownloadResult> answers;
    for (const DownloadResult& result : DownloadResult::results) {
        // Plain Failure is left out here because its message may depend on the code; it comes back
        // below with three codes.
        if (result != DownloadResult::Success && result != DownloadResult::Failure) {
            answers.push_back(result);
        }
    }
    for (const int code : {DownloadResult::DEFAULT_ERROR, DownloadResult::PURCHASE_CANCELED_ERROR,
                           DownloadResult::ERROR_START_CORE_FLOW_CALL_MISSING}) {
        answers.push_back(DownloadResult::Failure.WithCode(code));
    }
    for (const DownloadResult& answer : answers) {
        SCOPED_TRACE(answer.ToString() + " " + std::to_string(answer.ErrorCode));
        const int before = Tier(HitPoints);
        // Tier and gold are read anew for each answer, so that a change in one round is reported
        // in that round alone.
        const int gold = profile().Model->currency.at(GameCurrencyConstants::Gold);
        service->SetTestDownloadResult(answer);
        TapBuy(HitPoints);
        StepSeconds(1);
        service->SetTestDownloadResult(DownloadResult::Success);
        EXPECT_FALSE(popups().isBlocking());
        EXPECT_EQ(Tier(HitPoints), before);
        EXPECT_EQ(profile().Model->currency.at(GameCurrencyConstants::Gold), gold);
        EXPECT_NE(PopupText("Message"), "");
        // Clears away the error and the profile popup together, so that the next answer meets a
        // freshly opened popup.
        Popup::ClosePopups();
        popups().ClearStack(true);
        Open();
    }
}

TEST_F(ProfilePopupTest, TheBadgeSaysAnUpgradeIsAffordableOnlyFromTheOtherTab) {
    MakeRich();
    Open();
    // The badge is looked up once and followed through the tab changes. It points to the upgrades
    // tab, so it hides while that tab is open.
    const Ref<GameObject> badge = popup->transform()->FindDescendant("Badge")->gameObject();
    EXPECT_FALSE(badge->activeSelf());
    Tap("Tabs/LevelUp");
    EXPECT_TRUE(badge->activeSelf());
    Tap("Tabs/Upgrades");
    EXPECT_FALSE(badge->activeSelf());
}

/// Whether a reward model stands in sight, neither shrunk away nor moving.
bool StandsStill(const MysteryBoxItem& model) {
    const Ref<Transform> body = model.transform()->FindDescendant("Body");
    // The scale test rules out a model that is still growing or has been shrunk away; 0.9 leaves
    // room for one that is not quite at full size.
    return body && body->localScale().x > 0.9f && !model.isTracking();
}

TEST_F(ProfilePopupTest, TheNextLevelShowsItsBadgeAndItsRewardsAsStillModels) {
    MakeRich();
    Open();
    Tap("Tabs/LevelUp");
    Step(3);
    const int level = profile().Model->levels.at(ExperienceType::Normal).level;
    const Ref<LevelUpMysteryBoxItem> badge =
        GameObject::Find("LevelUp/Next/Badge")->GetComponentInChildren<LevelUpMysteryBoxItem>();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(StandsStill(*badge));
    // One is added for the next level and one more because the badge counts from one above the
    // stored level: a stored 10 is followed by a badge of 12.
    EXPECT_EQ(BadgeDigits(*badge->gameObject()), std::to_string(level + 1 + 1));

    const RewardItems& rewards =
        GameData::current()->GetUpperBoundLevel(profile().Model->levels).rewards;
    std::vector<std::string> names;
    for (const auto& reward : rewards)
        names.push_back(Format(reward->RewardTitle(), reward->GetAmountAsString()));
    // With a single reward the joined text would hold no separator, and the comparison below would
    // not test the joining.
    ASSERT_GE(names.size(), 2u) << "the next level should name more than one reward";
    EXPECT_EQ(Text("LevelUp/Next/Names"), Str::Join(names, ", "));
    EXPECT_TRUE(IsShown("Next level:"));
    std::vector<Ref<MysteryBoxItem>> models;
    for (const Ref<MysteryBoxItem>& model :
         GameObject::Find("LevelUp/Next/Rewards")->GetComponentsInChildren<MysteryBoxItem>()) {
        // A nested item stands with the item that holds it.
        if (model->gameObject()->activeInHierarchy() &&
            !model->transform()->parent()->GetComponentInParent<MysteryBoxItem>())
            models.push_back(model);
    }
    ASSERT_EQ(models.size(), rewards.size());
    for (const Ref<MysteryBoxItem>& model : models)
        EXPECT_TRUE(StandsStill(*model)) << model->name();
    EXPECT_TRUE(FindComponent<XpBarScript>()->gameObject()->activeInHierarchy());
    // Over the splash of daylight.
    const Ref<Splash> splash = GameObject::Find("Frame/LevelUp")->GetComponentInChildren<Splash>();
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->name(), "LoadingBackground");

    // A number of two digits reads from left to right.
    PlayerLevels levels = profile().Model->levels;
    // Level 10 gives 12, whose digits differ. Level 9 would give 11, which reads the same in both
    // directions and could not show a wrong order.
    levels.at(ExperienceType::Normal).level = 10;
    profile().OnLevelChanged(levels);
    Step(2);
    EXPECT_EQ(BadgeDigits(*badge->gameObject()), "12");
}

}  // namespace

}  // namespace gorath
