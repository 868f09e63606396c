/*
 * Tests reward views on small templates written as JSON in the fixture's constructor, so names,
 * sizes and clip lengths are known exactly. Make() instantiates one of these documents, and the
 * tests then drive it through Show() or the Play methods. They cover how level digits are laid
 * out, when a nested item is kept or replaced, how a booster gets its sprite, and when clip
 * callbacks run. Several tests step a frame before counting children or testing old Refs, because
 * replaced objects are gone only after that.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "screens/shop/rewards/LevelUpMysteryBoxItem.h"
#include "screens/shop/rewards/MysteryBoxItemKinds.h"
#include "service/rewards/RewardItemKinds.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"

namespace gorath {
namespace {

class MysteryBoxItemTest : public FrontScreenFixture {
protected:
    // A value such as "@digits/d0" refers to the document registered here under "digits/d0", so
    // these names and the references to them must change together.
    MysteryBoxItemTest() {
        for (int digit = 0; digit < 10; ++digit) {
            // The object's name repeats the digit, which lets the level test read the displayed
            // number from the names of the children.
            const std::string name = "d" + std::to_string(digit);
            AddDocument("digits/" + name, R"({"name": ")" + name + R"(", "Widget": {}})");
        }
        AddDocument("digits/star", R"({"name": "star", "Widget": {}})");
        // One placement list for each length: A for one digit, B for two, C for three. The digit
        // objects are listed from 0 to 9, so a digit's value is also its position.
        AddDocument("level", R"({
            "LevelUpMysteryBoxItem": {"positions": {
                "NumberPlaceMents": [{"placements": ["A1"]}, {"placements": ["B1", "B2"]},
                                     {"placements": ["C1", "C2", "C3"]}],
                "numbers": ["@digits/d0", "@digits/d1", "@digits/d2", "@digits/d3", "@digits/d4",
                            "@digits/d5", "@digits/d6", "@digits/d7", "@digits/d8", "@digits/d9"],
                "paragons": "@digits/star"}, "_profilePicture": "Picture"},
            "children": {"A1": {}, "B1": {}, "B2": {}, "C1": {}, "C2": {}, "C3": {},
                         "Picture": {"TextureWidget": {}}}})");
        for (const char* kind : {"Gold", "Token", "GoldenBox"}) {
            AddDocument(std::string("kinds/") + kind,
                        std::string(R"({"name": ")") + kind + R"(", "MysteryBoxItem": {}})");
        }
        // GoldenBox stands before Gold on purpose: a lookup that accepted a name merely beginning
        // with "Gold" would pick the box first.
        AddDocument("pouch", R"({
            "CurrencyMysteryBoxItem": {"holder": "Holder",
                                       "prefabs": ["@kinds/GoldenBox", "@kinds/Gold",
                                                   "@kinds/Token"]},
            "children": {"Holder": {}}})");
        // The 4 by 4 size is there to be overwritten; the booster test checks that the width no
        // longer matches it.
        AddDocument("boosters", R"({
            "BoostersMysteryBoxItem": {"sprite": "Icon"},
            "children": {"Icon": {"SpriteWidget": {"sprite": "rewards/gold", "size": [4, 4]}}}})");
        // Covers the clip cases in one template: "idle" and "open" loop every 0.5 seconds, "in"
        // plays once for 2 seconds, and there is no clip at all for moving out.
        AddDocument("looping", R"({
            "ClipPlayer": {"playAutomatically": false},
            "MysteryBoxItem": {"mAnimation": ".",
                "idleAnimations": [{"name": "idle", "length": 0.5, "wrap": "Loop", "tracks": []}],
                "openAnimations": [{"name": "open", "length": 0.5, "wrap": "Loop", "tracks": []}],
                "animateInAnimations": [{"name": "in", "length": 2, "tracks": []}],
                "animateOutAnimations": []}})");
        // A template that forgot to keep its clip player from starting on its own.
        AddDocument("eager", R"({
            "ClipPlayer": {"clips": [{"name": "idle", "length": 0.5, "wrap": "Loop", "tracks": []}],
                           "clip": "idle"},
            "MysteryBoxItem": {"mAnimation": "."}})");
    }

    template <class T>
    Ref<T> Make(const std::string& name) {
        return Instantiate(Resources::Load<T>(name), ui().screenAnchor->transform());
    }
};

TEST_F(MysteryBoxItemTest, TheLevelFillsTheLayoutOfItsLengthWithTheUnitsLast) {
    const Ref<LevelUpMysteryBoxItem> item = Make<LevelUpMysteryBoxItem>("level");
    struct Case {
        int level;
        std::vector<std::string> anchors, shown;
    };
    // 42 becomes d4 in B1 and d2 in B2. The largest int has ten digits and no layout of that
    // length, so a single star appears in A1. One item serves the whole loop, so each level must
    // also clear the digits of the one before.
    for (const Case& c :
         {Case{7, {"A1"}, {"d7"}}, Case{42, {"B1", "B2"}, {"d4", "d2"}},
          Case{123, {"C1", "C2", "C3"}, {"d1", "d2", "d3"}}, Case{2147483647, {"A1"}, {"star"}}}) {
        SCOPED_TRACE(c.level);
        bool ready = false;
        item->Show({.rewardItem = std::make_shared<LevelUpRewardItem>(c.level)},
                   [&] { ready = true; });
        EXPECT_TRUE(ready);
        // Lets the digits of the previous level be destroyed before the children are counted.
        Step();
        std::vector<std::string> anchors, shown;
        for (const char* anchor : {"A1", "B1", "B2", "C1", "C2", "C3"}) {
            const auto place = item->transform()->Find(anchor);
            // Every anchor is visited, so a digit left behind in another layout would appear in
            // the list and fail the comparison.
            if (place->childCount() == 0) continue;
            EXPECT_EQ(place->childCount(), 1) << "earlier digits are gone";
            anchors.push_back(anchor);
            shown.push_back(place->GetChild(0)->gameObject()->name());
        }
        EXPECT_EQ(anchors, c.anchors);
        EXPECT_EQ(shown, c.shown);
    }

    // The reward's picture of the player goes with the level, and a reward without one clears it.
    const auto picture = std::make_shared<Texture>(1, 1);
    auto reward = std::make_shared<LevelUpRewardItem>(3);
    reward->profilePicture = picture;
    // An empty callback is passed here, so the view has to cope with having nobody to notify.
    item->Show({.rewardItem = reward}, {});
    EXPECT_EQ(item->_profilePicture->mainTexture, picture);
    item->Show({.rewardItem = std::make_shared<LevelUpRewardItem>(4)}, {});
    EXPECT_EQ(item->_profilePicture->mainTexture, nullptr);
}

TEST_F(MysteryBoxItemTest, TheNestedItemIsKeptForItsOwnNameAndReplacedForAnother) {
    const Ref<CurrencyMysteryBoxItem> item = Make<CurrencyMysteryBoxItem>("pouch");
    // Returns the nested item after each Show(), so the caller can compare identities and not just
    // names.
    const auto show = [&](GameCurrencyConstants kind) {
        item->Show({.rewardItem = std::make_shared<CurrencyRewardItem>(kind, 5)});
        return item->_obj;
    };
    const Ref<MysteryBoxItem> gold = show(GameCurrencyConstants::Gold);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->name(), "Gold") << "not the box whose name begins alike";
    // The same object, not an equal copy: a second reward of the same currency must not rebuild
    // the nested item.
    EXPECT_EQ(show(GameCurrencyConstants::Gold), gold);
    const Ref<MysteryBoxItem> token = show(GameCurrencyConstants::Token);
    EXPECT_EQ(token->name(), "Token");
    // The replaced item needs this frame to disappear; afterwards its Ref is empty and the holder
    // has one child.
    Step();
    EXPECT_FALSE(gold);
    EXPECT_EQ(item->holder->transform()->childCount(), 1);

    // Another kind of reward leaves it as it was, and is ready at once.
    bool ready = false;
    item->Show({.rewardItem = std::make_shared<XPRewardItem>()}, [&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_EQ(item->_obj, token);
}

TEST_F(MysteryBoxItemTest, TheBoosterShowsTheSpriteOfItsChargeAtItsOwnSize) {
    const Ref<BoostersMysteryBoxItem> item = Make<BoostersMysteryBoxItem>("boosters");
    const auto mana = std::make_shared<ConsumableRewardItem>(ConsumableConstants::ManaCharge, 3);
    ASSERT_FALSE(mana->SpriteName().empty());
    bool ready = false;
    item->Show({.rewardItem = mana}, [&] { ready = true; });
    EXPECT_TRUE(ready);
    const std::string shown = item->sprite->spriteName();
    // Needed for the next check, since any string ends with an empty one.
    EXPECT_FALSE(shown.empty());
    // Only the ending is compared, because the reward's name for the sprite may carry a path in
    // front of the name the widget reports.
    EXPECT_TRUE(mana->SpriteName().ends_with(shown)) << shown;
    ASSERT_TRUE(item->sprite->sprite);
    EXPECT_NE(item->sprite->width(), 4) << "sized to the sprite, not the template";

    // Another kind of reward leaves the sprite as it was, and is ready at once.
    ready = false;
    item->Show({.rewardItem = std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Gold, 5)},
               [&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_EQ(item->sprite->spriteName(), shown);
}

TEST_F(MysteryBoxItemTest, ClipsCallBackOnceAndOnlyFollowedClipsCostFrames) {
    const Ref<MysteryBoxItem> item = Make<MysteryBoxItem>("looping");
    Step();
    int opened = 0;
    item->PlayOpen([&] { ++opened; });
    // 0.3 seconds is short of the 0.5-second clip, so no call is due yet. The next wait brings the
    // total to 1.8 seconds, past three loops, and still only one call is allowed.
    StepSeconds(0.3);
    EXPECT_EQ(opened, 0);
    StepSeconds(1.5);
    EXPECT_EQ(opened, 1) << "after its first loop only";
    EXPECT_TRUE(item->mAnimation->IsPlaying("open")) << "a looping clip goes on";

    // Replaced before its end, a clip still calls back once.
    int movedIn = 0;
    item->PlayAnimateIn([&] { ++movedIn; });
    Step(3);
    // Idle replaces the 2-second clip after a few frames. The callback must then arrive within
    // half a second instead of waiting for the full length.
    item->PlayIdle();
    StepSeconds(0.5);
    EXPECT_EQ(movedIn, 1);
    // Goes well past the moment at which the replaced clip would have ended, to catch a late
    // second call.
    StepSeconds(3);
    EXPECT_EQ(movedIn, 1);

    // With nothing to follow, the move-out is done at once and the item stops stepping.
    int movedOut = 0;
    item->PlayAnimateOut([&] { ++movedOut; });
    // Checked without stepping a frame: the callback has to run inside PlayAnimateOut() itself.
    EXPECT_EQ(movedOut, 1);
    // Stops whatever still plays, so nothing remains to follow and the item should switch itself
    // off.
    item->mAnimation->Stop();
    Step(3);
    EXPECT_FALSE(item->isTracking());
    EXPECT_FALSE(item->enabled());
}

TEST_F(MysteryBoxItemTest, TheClipPlayerNeverStartsByItself) {
    // This template names a default clip and does not turn automatic playing off, so the item has
    // to prevent the start.
    const Ref<MysteryBoxItem> item = Make<MysteryBoxItem>("eager");
    Step();
    EXPECT_FALSE(item->mAnimation->isPlaying());
    // Reactivating an object is a second occasion for automatic playing, separate from its
    // creation.
    item->gameObject()->SetActive(false);
    item->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(item->mAnimation->isPlaying()) << "nor on being shown again";
}

}  // namespace
}  // namespace gorath
