/*
 * Checks the daily challenge popup, from its fade-in to the claim, and the slide-in that names the
 * rewards received. The fixture installs the built-in game data and a challenge with three
 * rewards, and Open() builds the popup from it. The claim and double-up callbacks only store the
 * close action they are given, so a test decides when the popup closes.
 */
#include <memory>
#include <vector>

#include "base/text/Format.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "screens/shop/daily/DailyChallengePopup.h"
#include "screens/shop/daily/Slidein_DailyChallenge.h"
#include "screens/shop/rewards/MysteryBoxItem.h"
#include "service/model/DailyChallenge.h"
#include "service/rewards/RewardBranch.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/game/MenuTest.h"

namespace gorath {
namespace {

using enum GameCurrencyConstants;

class DailyChallengePopupTest : public MenuTest {
protected:
    // The static data and the converted game data come from the same design, and both are in place
    // before a reward or popup is created.
    DailyChallengePopupTest() {
        const auto design = StaticDataManager::ReadBuiltIn();
        StaticDataManager::instance()->Init(design);
        GameData::SetCurrent(GameData::Convert(design));
        challenge.state = DailyChallenge::DailyChallengeRewardState::Available;
        // Three rewards, which is why the tests look for the layout named "Three" with its slots
        // A, B and C.
        challenge.rewards = {
            std::make_shared<CurrencyRewardItem>(Gold, 150),
            std::make_shared<CurrencyRewardItem>(Token, 10),
            std::make_shared<ConsumableRewardItem>(ConsumableConstants::ManaCharge, 2)};
    }

    // Sets `popup`, which is empty until then, by searching the scene for the component.
    void Open() {
        popups().CreateDailyChallengePopup(
            challenge, [this](Action<> close) { claims.push_back(close); },
            [this](Action<> close) { doubles.push_back(close); });
        popup = FindComponent<DailyChallengePopup>();
    }

    DailyChallenge challenge;
    Ref<DailyChallengePopup> popup;
    std::vector<Action<>> claims, doubles;
};

TEST_F(DailyChallengePopupTest, ItsRewardsShowOnceTheBackgroundHasFadedIn) {
    Open();
    // The two waits bracket the fade: at 0.2 seconds the rewards are still hidden, and by 0.7
    // seconds in total they must be visible.
    StepSeconds(0.2);
    EXPECT_FALSE(popup->_mainContainer->activeSelf());
    EXPECT_LT(popup->_backgroundSprite->alpha(), 1);
    StepSeconds(0.5);
    ASSERT_TRUE(popup->_mainContainer->activeSelf());

    // The names read as a list, a comma and a space between them.
    const auto title = [](const std::shared_ptr<RewardItem>& reward) {
        return Format(reward->RewardTitle(), reward->GetAmountAsString());
    };
    EXPECT_EQ(popup->_rewardName->text, title(challenge.rewards[0]) + ", " +
                                            title(challenge.rewards[1]) + ", " +
                                            title(challenge.rewards[2]));
    // The expected text above is built with the same calls the popup may use, so a lost amount
    // could go unnoticed on both sides; the literal number rules that out.
    EXPECT_THAT(popup->_rewardName->text, testing::HasSubstr("150"));
    const auto& slots = popup->transform()->FindDescendant("Three");
    // Each slot holds the reward's 3D item, idling.
    for (const char* slot : {"A", "B", "C"}) {
        ASSERT_EQ(slots->Find(slot)->childCount(), 1) << slot;
        const auto item = slots->Find(slot)->GetChild(0)->GetComponent<MysteryBoxItem>();
        ASSERT_TRUE(item) << slot;
        // A reward view may animate itself or leave that to a nested item, so either one being
        // tracked counts as idling.
        EXPECT_TRUE(item->isTracking() || (item->_obj && item->_obj->isTracking())) << slot;
    }
    // No video is ready, so the claim stands alone.
    EXPECT_TRUE(popup->_claimButton->activeSelf());
    EXPECT_FALSE(popup->_doubleUpButton->activeSelf());
}

TEST_F(DailyChallengePopupTest, TheBackKeyClaimsEvenWhileTheBackgroundFades) {
    Open();
    // Three frames are far too few for the fade to end, so the key press falls inside it.
    Step(3);
    ASSERT_FALSE(popup->_mainContainer->activeSelf());
    PressBack();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_TRUE(doubles.empty());
    // Runs the stored close action; until then the popup has only reported the claim.
    claims[0]();
    StepSeconds(0.5);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
}

TEST_F(DailyChallengePopupTest, TheSlideInNamesWhatTheClaimBrought) {
    const auto slideIn = ui().globalModuleManager->CreateGlobalModule<Slidein_DailyChallenge>();
    const auto label = [&](const char* name) {
        return slideIn->transform()->FindDescendant(name)->gameObject()->GetComponent<Label>();
    };
    // Marker text that shows whether Show() wrote to the labels. An empty branch must leave the
    // message as it is.
    label("Title")->text = label("Message")->text = "untouched";
    slideIn->Show(RewardBranch::Create({}));
    EXPECT_EQ(label("Message")->text, "untouched");

    // More than the challenge's popup named, as a bonus brings: the counts that arrived show.
    const auto gold = std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 152);
    // 152 and 4 differ from the fixture's 150 and 2, so a message built from the challenge's own
    // rewards would fail.
    const auto potions = std::make_shared<ConsumableRewardItem>(ConsumableConstants::ManaCharge, 4);
    slideIn->Show(RewardBranch::Create({gold, potions}));
    EXPECT_NE(label("Title")->text, "untouched");
    const std::string named = label("Message")->text;
    EXPECT_THAT(named, testing::HasSubstr(Format(gold->RewardTitle(), "152") + ", " +
                                          Format(potions->RewardTitle(), "4")));
}

}  // namespace
}  // namespace gorath
