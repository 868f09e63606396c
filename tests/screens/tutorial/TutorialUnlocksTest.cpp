// What the main menu shows as the tutorial opens it up: the charges and the profile flying into
// their buttons, the frames of new units and spells, the one hint of the moment lifted above a
// shade, and the invitations after the tutorial.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/GameData.h"
#include "gamedata/spells/SpellData.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/tutorial/TutorialMysteryBoxItem.h"
#include "service/rewards/RewardItemKinds.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "tests/screens/tutorial/TutorialPictures.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/Popup.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

constexpr auto power = ConsumableConstants::PowerCharge;
constexpr auto mana = ConsumableConstants::ManaCharge;

// Each test sets the service's record and the client's model first, then brings up the main menu
// and steps the game until a text or an object shows. StepUntil gets an upper limit rather than an
// exact length, so a change in an animation's timing doesn't break a test while it stays under
// that limit.
class TutorialUnlocksTest : public FrontScreenFixture {
protected:
    TutorialUnlocksTest() { SizeAsAsked(); }

    /// The player as the service knows them: `step` tutorial matches played, these tips seen.
    void PutPlayerAt(int step, const std::vector<std::string>& tips) {
        // The record is the service's side and has to be filled before LoadUser, which brings the
        // step over to the client.
        record().TutorialStep = step;
        record().TipsSeen = tips;
        Call(&LocalPlayerManager::LoadUser);
        // A reload keeps the tips the client has already seen, so the model's set is replaced by
        // hand. Without this, a tip seen in an earlier round would still count as seen.
        model().TipsSeen = {tips.begin(), tips.end()};
    }

    // Asks the client's model; what the service has taken is read from record() instead.
    static bool HasSeen(const std::string& tip) { return model().TipsSeen.contains(tip); }
};

// The unit, spell and unlock tips are given as seen so that the two charges are what is left to
// show. Power comes first and mana second, and each stage is checked once the title of the next
// one has come up.
TEST_F(TutorialUnlocksTest, TheChargesOfTheComingMatchFlyInOneAfterTheOtherAndCountUp) {
    // The first four matches are behind; the fifth brings both charges.
    PutPlayerAt(4, {"UnitsAndSpellsUnlocked", "Unit_0", "Unit_1", "Unit_2", "Unit_3", "Spell_0",
                    "Spell_4", "Spell_6"});
    // Filled by the callback of PushScreen, so it may be read only after the wait below has seen
    // the title.
    Ref<FrontScreen> screen;
    ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
    ASSERT_TRUE(
        StepUntil([&] { return IsShown(Strings::Get("GORATH_POWER_TUTORIAL_TITLE")); }, 10));
    // Long enough for the popup to be up, but short of its landing: the icon must still be hidden
    // and the count still 0.
    StepSeconds(0.6);
    PictureIfAsked(host, "power-charges");
    RegularFrontScreenUI& r = *screen->_regular;
    EXPECT_FALSE(r.gorathPowerSpriteIcon->gameObject()->activeInHierarchy())
        << "the icon waits for its charge";
    EXPECT_EQ(r.powerAmountLabel->Value, 0);

    // The mana title marks the end of the power stage, so the tip, the icon and the full count of
    // power are checked from here on.
    ASSERT_TRUE(StepUntil([&] { return IsShown(Strings::Get("MANA_TUTORIAL_TITLE")); }, 10));
    StepSeconds(0.6);
    PictureIfAsked(host, "mana-charges");
    EXPECT_TRUE(HasSeen("GorathPowerChargesUnlocked"));
    EXPECT_TRUE(r.gorathPowerSpriteIcon->gameObject()->activeInHierarchy());
    EXPECT_EQ(r.powerAmountLabel->Value, RegularFrontScreenUI::ChargesShown(power));

    // The blocker going inactive is the sign that the whole sequence is over and the menu takes
    // input again.
    ASSERT_TRUE(StepUntil([&] { return !screen->_blocker->activeSelf(); }, 10));
    EXPECT_TRUE(HasSeen("ManaChargesUnlocked"));
    EXPECT_EQ(r.manaAmountLabel->Value, RegularFrontScreenUI::ChargesShown(mana));
    EXPECT_EQ(r.manaChargeGlowSpriteIcon->color.a, 0) << "the glow has faded again";
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    for (const Ref<PositionTween>& button : {r.expandChargesButton, r.expandManaButton})
        EXPECT_TRUE(button->gameObject()->activeInHierarchy());
}

// A tip that the service refuses must not end up in its record, and the menu must open up all the
// same. Each round loads the profile anew and expects the unlock to play again.
TEST_F(TutorialUnlocksTest, AnUnlockWhoseTipTheServiceRefusesComesAgainWithTheNextProfile) {
    const std::vector<std::string> before = {"UnitsAndSpellsUnlocked",
                                             "Unit_0",
                                             "Unit_1",
                                             "Unit_2",
                                             "Unit_3",
                                             "Spell_0",
                                             "Spell_4",
                                             "Spell_6"};
    // Reads the service's list and not the model, because the question is what the service
    // accepted.
    const auto recorded = [](const char* tip) {
        return std::ranges::count(record().TipsSeen, tip) > 0;
    };
    // Success is the counterpart of the three failures: with TimedOut neither tip is recorded,
    // with Success both are.
    for (const DownloadResult& failure :
         {DownloadResult::TimedOut, DownloadResult::CouldNotConnectServer, DownloadResult::Failure,
          DownloadResult::Success}) {
        SCOPED_TRACE(failure.ToString());
        // The failure of the round before is still set here and would hit the profile's load, so
        // it is lifted first. The new failure is set only after the load and so meets the calls
        // the menu makes.
        service->SetTestDownloadResult(DownloadResult::Success);
        PutPlayerAt(4, before);
        service->SetTestDownloadResult(failure);
        Ref<FrontScreen> screen;
        ui().screenManager->PushScreen<FrontScreen>([&](FrontScreen* shown) { screen = shown; });
        ASSERT_TRUE(
            StepUntil([&] { return IsShown(Strings::Get("GORATH_POWER_TUTORIAL_TITLE")); }, 10));
        // Both flights have to pass within this limit. The blocker must go even when the calls
        // fail, or the player would be stuck in front of a blocked menu.
        ASSERT_TRUE(StepUntil([&] { return screen && !screen->_blocker->activeSelf(); }, 20));
        Step(5);
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        const bool taken = failure == DownloadResult::Success;
        EXPECT_EQ(recorded("GorathPowerChargesUnlocked"), taken);
        EXPECT_EQ(recorded("ManaChargesUnlocked"), taken);
        // The next round pushes a front screen of its own, so this one and whatever popups are
        // left over it are cleared away first.
        Popup::ClosePopups();
        ui().ClearStack(true);
        Step(5);
    }
}

// The popup calls the hide action by itself and hands it `close`; the popup goes once the action
// has called that. Counting the calls shows that the action runs exactly once for each popup.
TEST_F(TutorialUnlocksTest, AChargePopupIsAlwaysModalAndClosesItselfThroughItsHideAction) {
    FrontScreen& screen = Open();
    using Factory = void (OtherPopUpManager::*)(const std::string&, const std::string&,
                                                const std::string&, GameObject*, PopupAction);
    // The three factories share one signature, so a pointer to member runs them through the same
    // checks. hidesIcon tells whether the target icon is hidden during the flight: true for the
    // two charges, false for the profile.
    const struct {
        Factory factory;
        bool hidesIcon;
    } cases[] = {{&OtherPopUpManager::CreatePowerChargesPopup, true},
                 {&OtherPopUpManager::CreateManaChargesPopup, true},
                 {&OtherPopUpManager::CreateProfilePopup, false}};
    GameObject& icon = *screen._regular->gorathPowerSpriteIcon->gameObject();
    for (const auto& c : cases) {
        int hidden = 0;
        (ui().otherPopupManager.get()->*c.factory)("", "A message", "", &icon, [&](Action<> close) {
            ++hidden;
            close();
        });
        StepSeconds(0.5);
        EXPECT_TRUE(IsShown("A message"));
        EXPECT_FALSE(IsShown("")) << "an empty title collapses its row";
        // For power charges hidesIcon is true, so the icon must be inactive; for the profile it is
        // false and the icon stays active.
        EXPECT_EQ(icon.activeSelf(), !c.hidesIcon);
        // Nothing is tapped here, so the count can reach 1 only by the popup ending on its own.
        ASSERT_TRUE(StepUntil([&] { return hidden == 1; }, 8));
        StepSeconds(0.5);
        EXPECT_FALSE(IsShown("A message"));
        // The icon must be back in every case, also because the next case flies to the same one.
        EXPECT_TRUE(icon.activeSelf());
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
    }

    // The back key lands a flight at once.
    int hidden = 0;
    ui().otherPopupManager->CreateManaChargesPopup("", "A message", "", &icon, [&](Action<> close) {
        ++hidden;
        close();
    });
    StepSeconds(0.5);
    PressBack();
    StepSeconds(0.5);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(icon.activeSelf());
    // Enough time for the flight's own end to come round and call the action again, had the back
    // key not ended it for good.
    StepSeconds(5);
    EXPECT_EQ(hidden, 1) << "the flight does not end twice";
}

TEST_F(TutorialUnlocksTest, TheFirstVisitAfterTheTutorialFliesTheUpgradesIntoTheProfile) {
    // erase needs an iterator to an element, so the fixture's record has to hold this tip
    // beforehand.
    record().TipsSeen.erase(std::ranges::find(record().TipsSeen, "ProfilePopupUnlocked"));
    Call(&LocalPlayerManager::LoadUser);
    // The reload keeps seen tips in the model, so the tip is taken out on this side too.
    model().TipsSeen.erase("ProfilePopupUnlocked");
    FrontScreen& screen = Open();
    EXPECT_TRUE(HasSeen("ProfilePopupUnlocked"));
    EXPECT_TRUE(screen._profileButtonNotification->activeSelf());
}

TEST_F(TutorialUnlocksTest, TheUnitsAndSpellsThatAMatchBringsAreCelebratedOnTheirFrames) {
    // One match played and no tips seen leaves tutorial rewards waiting, which the next line makes
    // sure of before the menu opens.
    PutPlayerAt(1, {});
    ASSERT_FALSE(model().Rewards[RewardsListType::TutorialRewards].RewardList.empty());
    ui().screenManager->PushScreen<FrontScreen>([](FrontScreen*) {});
    ASSERT_TRUE(StepUntil([&] { return FindComponent<TutorialMysteryBoxItem>(); }, 10));
    const Ref<MysteryBoxCelebration> celebration = FindComponent<MysteryBoxCelebration>();
    ASSERT_TRUE(StepUntil([&] { return celebration->waitingForTap(); }));
    const Ref<TutorialMysteryBoxItem> frame = FindComponent<TutorialMysteryBoxItem>();
    // A unit shows as an instance and a spell as a sprite; either will do, so the test doesn't
    // depend on which reward comes first.
    EXPECT_TRUE(frame->instance || frame->sprite->gameObject()->activeInHierarchy());
}

TEST_F(TutorialUnlocksTest, ATutorialFrameRunsTheLatestUnitOnlyOrStandsTheSpellAbove) {
    const auto frame =
        Resources::Load<GameObject>("Vexlo/Prefabs/BuildingBlocks/mysteryboxRewards/tutroialFrame");
    ASSERT_TRUE(frame);
    // Below a mesh widget, as the celebration's page holds it.
    const Ref<GameObject> stage = GameObject::Create("Stage");
    const Ref<UiMeshRenderer> widget = stage->AddComponent<UiMeshRenderer>();
    const Ref<TutorialMysteryBoxItem> item =
        Instantiate(frame.get(), stage->transform().get())->GetComponent<TutorialMysteryBoxItem>();
    ASSERT_TRUE(item);
    // Wraps a unit or a spell the way the celebration hands its rewards to the frame.
    const auto reward = [](std::shared_ptr<IOrbData> orb) {
        auto it = std::make_shared<TutorialRewardItem>();
        it->item = std::move(orb);
        return MysteryBoxItem::Wrapper{.rewardItem = it};
    };
    const auto& deck = model().SelectedGorath->Gorath->gorathData;
    ASSERT_TRUE(deck);
    const auto unit = std::dynamic_pointer_cast<UnitData>(
        deck->GetOrbs(OrbType::Unit).front()->shared_from_this());
    int shown = 0;
    // Shown twice with no step between, so the second showing overtakes the first. Both callbacks
    // must still come, making `shown` 2, while only one model may remain under the holder.
    for (int i = 0; i < 2; ++i) item->OnShow(reward(unit), [&] { ++shown; });
    // The widget has taken the unit over before any frame has passed.
    ASSERT_TRUE(item->instance);
    // The renderers must draw with the widget's own copies of the materials, so the copies are
    // gathered to look each one up.
    std::set<std::shared_ptr<Material>> copies;
    for (const auto& entry : widget->materialCopies()) copies.insert(entry.second);
    const auto renderers = item->instance->gameObject()->GetComponentsInChildren<Renderer>();
    // With no renderers the loop below would pass without checking anything.
    ASSERT_FALSE(renderers.empty());
    for (const Ref<Renderer>& renderer : renderers)
        EXPECT_TRUE(copies.contains(renderer->sharedMaterial())) << renderer->gameObject()->name();
    Step(2);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(item->holder->GetComponentsInChildren<ModelInfo>().size(), 1u);
    ASSERT_TRUE(item->instance);
    EXPECT_TRUE(item->instance->gameObject()->activeInHierarchy());
    EXPECT_FALSE(item->sprite->gameObject()->activeInHierarchy());

    const auto spell = deck->GetOrbs(OrbType::Spell).front()->shared_from_this();
    // A spell after a unit swaps the two displays: the sprite comes up and the holder with the
    // model goes inactive.
    item->OnShow(reward(spell), [&] { ++shown; });
    Step(2);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(item->sprite->gameObject()->activeInHierarchy());
    EXPECT_TRUE(item->sprite->sprite) << "the spell's icon";
    EXPECT_FALSE(item->holder->activeInHierarchy());

    // No step follows this call, so the count of 4 proves that the callback ran within OnShow
    // itself.
    item->OnShow(
        {.rewardItem = std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 5)},
        [&] { ++shown; });
    EXPECT_EQ(shown, 4) << "another kind of reward calls back at once";
}

}  // namespace
}  // namespace gorath
