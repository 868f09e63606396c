/*
 * Drives the mystery box celebration on an opened front screen with simulated taps and back-key
 * presses, checking page order, the end callback, token counting, page reuse and what is drawn
 * beneath. Celebration() has to run first in a test, because it sets the shared field that
 * WaitForTap() and Shown() read. A test then hands rewards and an end callback to Show(), steps
 * frames until the module waits for a tap, and inspects the current layout. A tap or the back key
 * opens the item, after which the next page comes or the callback runs.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/meta/MetaGameData.h"
#include "screens/shop/celebration/MysteryBoxCelebration.h"
#include "screens/shop/rewards/MysteryBoxItemKinds.h"
#include "service/rewards/RewardItemKinds.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

class MysteryBoxCelebrationTest : public FrontScreenFixture {
protected:
    // Opens the front screen first, since the module is created with that screen's background
    // holder. Loops call it once per pass to start again from an open screen.
    MysteryBoxCelebration& Celebration() {
        FrontScreen& screen = Open();
        celebration = ui().globalModuleManager->CreateGlobalModule<MysteryBoxCelebration>(
            screen.fancyBackgroundHolder.get());
        return *celebration;
    }

    // `kind` indexes AncientBoxProperties, and at() throws when it is out of range. The tests
    // below expect 0 to show "WoodenBox" and 1 "SilverBox".
    static std::shared_ptr<AncientBoxRewardItem> Box(std::size_t kind) {
        auto box = std::make_shared<AncientBoxRewardItem>(1);
        box->property = InterfaceStaticData::metaGameSettings()->AncientBoxProperties.at(kind);
        return box;
    }

    // `won` becomes the reward's amount and `old` the count before it, so the page should finish
    // at their sum: Tokens(3, 2, 5) ends at 5 of 5.
    static std::shared_ptr<AncientTokenRewardItem> Tokens(int old, int won, int target) {
        auto tokens = std::make_shared<AncientTokenRewardItem>(won);
        tokens->OldTokens = old;
        tokens->MaxTokens = target;
        return tokens;
    }

    // Callers assert the result before they tap, because a tap sent while the item is still moving
    // in is ignored.
    bool WaitForTap() {
        return StepUntil([&] { return celebration->waitingForTap(); });
    }

    /// The nested item of the page's item, or the page's item itself.
    MysteryBoxItem* Shown() const {
        // A page without an item gives null, so callers wait for the page before reading a name
        // from the result.
        MysteryBoxItem* item = celebration->currentLayout->item.get();
        return item && item->_obj ? item->_obj.get() : item;
    }

    Ref<MysteryBoxCelebration> celebration;
};

TEST_F(MysteryBoxCelebrationTest, AMixedListIsWalkedPageByPageByTapsAndThenEnds) {
    MysteryBoxCelebration& module = Celebration();
    int ended = 0;
    module.Show([&] { ++ended; },
                {std::make_shared<LevelUpRewardItem>(7),
                 std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 250), Box(1),
                 std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Token, 3)},
                true);
    // Expected names in the order the rewards were passed; Box(1) is the silver one.
    const std::vector<std::string> nested{"levelupReward", "Gold", "SilverBox", "Token"};
    for (std::size_t page = 0; page < nested.size(); ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(StepUntil([&] { return module.page() == page; }));
        // Taps while the item moves in go nowhere.
        Tap("MysteryBoxCelebration");
        Tap("MysteryBoxCelebration");
        ASSERT_TRUE(WaitForTap());
        // Had either early tap been kept and replayed, the module would have left this page or
        // stopped waiting by now.
        EXPECT_EQ(module.page(), page);
        EXPECT_EQ(Shown()->name(), nested[page]);
        EXPECT_TRUE(module.blocker->activeSelf());
        EXPECT_TRUE(module.currentLayout->celebrationtextTweenAlpha->gameObject()->activeSelf());
        Tap("MysteryBoxCelebration");
        EXPECT_FALSE(module.waitingForTap()) << "the item opens";
        // Sent while the item opens. The next pass waits for the very next index, so a tap that
        // skipped a page would be caught there.
        Tap("MysteryBoxCelebration");
    }
    EXPECT_TRUE(StepUntil([&] { return ended == 1; }));
    // StepUntil stops at the first call, so the extra two seconds are what would reveal a second
    // one.
    StepSeconds(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(module.blocker->activeSelf());
    EXPECT_EQ(module.prefabInsance.size(), 1u) << "one page for the kinds that share a template";
    EXPECT_TRUE(module.gameObject()->activeSelf()) << "its caller hides it";
}

TEST_F(MysteryBoxCelebrationTest, TheBackKeyOpensLikeATapAndNeverClosesTheCelebration) {
    for (const bool explosion : {true, false}) {
        SCOPED_TRACE(explosion);
        MysteryBoxCelebration& module = Celebration();
        // Captured by reference in the callback, so the sequence has to finish within this pass of
        // the loop.
        int ended = 0;
        module.Show([&] { ++ended; },
                    {std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 5),
                     std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Token, 2)},
                    explosion);
        ASSERT_TRUE(WaitForTap());
        PressBack();
        // If the key had done nothing, this wait would succeed at once on page 0; the page check
        // that follows tells the two apart.
        ASSERT_TRUE(WaitForTap()) << "the second page came";
        EXPECT_EQ(module.page(), 1u);
        // Still first in line for the key, so the menu does not ask whether to quit.
        PressBack();
        EXPECT_TRUE(StepUntil([&] { return ended == 1; }));
        EXPECT_FALSE(ui().otherPopupManager->isBlocking());
        module.Hide();
    }
}

TEST_F(MysteryBoxCelebrationTest, TheTokenPageCountsUpToTheNextUpgrade) {
    struct Case {
        int old, won, target;
        bool ready;
    };
    // 3 + 2 reaches the target of 5 and unlocks the upgrade; 3 + 1 stops at 4, so the unlocked
    // mark must stay off.
    for (const Case& c : {Case{3, 2, 5, true}, Case{3, 1, 5, false}}) {
        SCOPED_TRACE(c.won);
        MysteryBoxCelebration& module = Celebration();
        bool ended = false;
        module.Show([&] { ended = true; }, {Tokens(c.old, c.won, c.target)}, true);
        ASSERT_TRUE(WaitForTap());
        // Casting to a reference throws when the page has another layout, so the test ends here
        // instead of reading through a null pointer.
        auto& page = dynamic_cast<AncientTokenCelebrationLayout&>(*module.currentLayout);
        // Both cases start at 3 / 5 = 0.6. The tolerance leaves room for a bar that has just begun
        // to move.
        EXPECT_NEAR(page.progressbar->value(), 0.6f, 0.05f) << "it starts from the old tokens";
        StepSeconds(3);
        EXPECT_EQ(page.current->Value, c.old + c.won);
        // The bar should rest at 5 / 5 = 1 in the first case and 4 / 5 = 0.8 in the second.
        EXPECT_NEAR(page.progressbar->value(), float(c.old + c.won) / float(c.target), 1e-3);
        EXPECT_EQ(page.counter->text, "/" + std::to_string(c.target));
        EXPECT_EQ(page.upgradeUnlocked->gameObject()->activeSelf(), c.ready);
        Tap("MysteryBoxCelebration");
        EXPECT_TRUE(StepUntil([&] { return ended; }));
        EXPECT_FALSE(page.celebrationtextTweenAlpha->gameObject()->activeSelf());
        module.Hide();
    }
}

TEST_F(MysteryBoxCelebrationTest, ASecondSequenceReusesThePageWithAFreshItem) {
    MysteryBoxCelebration& module = Celebration();
    const auto gold = std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 5);
    int ended = 0;
    module.Show([&] { ++ended; }, {gold}, true);
    ASSERT_TRUE(WaitForTap());
    const Ref<MysteryBoxCelebrationLayout> page = module.currentLayout;
    // A Ref tests false once its object is destroyed, which is how the check further down sees
    // that the item was replaced while its page stayed.
    const Ref<MysteryBoxItem> first = page->item;
    Tap("MysteryBoxCelebration");
    ASSERT_TRUE(StepUntil([&] { return ended == 1; }));
    module.Show([&] { ++ended; }, {Box(0)}, true);
    ASSERT_TRUE(WaitForTap());
    EXPECT_EQ(module.currentLayout, page);
    EXPECT_FALSE(first) << "the old item is gone";
    EXPECT_EQ(Shown()->name(), "WoodenBox");
}

TEST_F(MysteryBoxCelebrationTest, WhatTheBackgroundCoversIsNotDrawnUntilItGoesOrIsHidden) {
    MysteryBoxCelebration& module = Celebration();
    const Ref<Camera> own = FindCameraFor(*module.gameObject());
    ASSERT_TRUE(own);
    // Counts the listed cameras whose depth is lower than that of the celebration's own camera,
    // which are the ones drawn before it.
    const auto drawnBeneath = [&] {
        int count = 0;
        for (const Ref<Camera>& camera : Camera::allCameras())
            count += camera->depth < own->depth ? 1 : 0;
        return count;
    };
    // Taken before anything is shown, as the value to return to. It must be above zero, or the
    // later check for none beneath would prove nothing.
    const int beneath = drawnBeneath();
    ASSERT_GT(beneath, 0) << "the sky and the menu's backdrops";
    for (const bool hiddenMidWay : {false, true}) {
        SCOPED_TRACE(hiddenMidWay ? "hidden mid-way" : "to the end");
        bool ended = false;
        module.Show([&] { ended = true; }, {Box(0)}, true);
        ASSERT_TRUE(WaitForTap());
        StepSeconds(1);
        EXPECT_EQ(drawnBeneath(), 0);
        EXPECT_TRUE(FindCameraFor(*module.blocker)) << "the celebration itself is drawn";
        if (hiddenMidWay) {
            module.Hide();
        } else {
            Tap("MysteryBoxCelebration");
            ASSERT_TRUE(StepUntil([&] { return ended; }));
            module.Hide();
        }
        // Both ways out, hiding mid-way and running to the end, must restore exactly the cameras
        // counted at the start.
        EXPECT_EQ(drawnBeneath(), beneath);
        Celebration();
    }
}

}  // namespace
}  // namespace gorath
