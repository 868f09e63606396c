/*
 * Checks the view that presents skill rewards: how many frames it fills, what it does with a
 * reward of another kind, and where each mode places the frames. Make() obtains the view through
 * the asset manager, as a copy on a bare stage object, and Reward() takes skills from the game
 * design. Shown() passes a reward to the view and reports whether it called back at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/text/Strings.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "screens/skills/SkillMysteryBoxItem.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/game/ProfileTest.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {
namespace {

using Mode = MysteryBoxItem::Mode;

class SkillMysteryBoxItemTest : public ProfileTest {
protected:
    // The labels are compared with localized skill names, so the strings and a fixed language must
    // be ready before a view is filled.
    SkillMysteryBoxItemTest() {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
    }

    /// A copy of the item that the celebration shows for a skill reward.
    SkillMysteryBoxItem& Make() {
        Ref<GameObject> copy;
        VAssetManager::GetAssets([&](VAssetManager& assets) {
            // The empty reward only tells the manager which kind of model to deliver. The copy is
            // used right after the call, so the callbacks must have run by then.
            assets.GetRewardModelResource(SkillRewardItem(), [&](MysteryBoxItem* model) {
                copy = AddChild(*stage, model->gameObject().get());
            });
        });
        const Ref<SkillMysteryBoxItem> item = copy->GetComponent<SkillMysteryBoxItem>();
        // The method returns a reference and cannot report a missing view as null, so it throws,
        // which fails the running test.
        if (!item) throw std::runtime_error("The skill reward has another item");
        return *item;
    }

    /// A reward of the first skills of the tree, `count` of them.
    static std::shared_ptr<SkillRewardItem> Reward(std::size_t count) {
        // `count` is an upper limit: a tree with fewer skills gives a shorter list.
        auto reward = std::make_shared<SkillRewardItem>(1);
        for (const auto& group : design().Skills) {
            for (const auto& skill : group->skillPoints) {
                if (reward->items.size() < count) reward->items.push_back(skill);
            }
        }
        return reward;
    }

    // True only if the callback ran before Show() returned; no frames are stepped here.
    static bool Shown(SkillMysteryBoxItem& item, const std::shared_ptr<RewardItem>& reward) {
        bool done = false;
        item.Show({.rewardItem = reward}, [&] { done = true; });
        return done;
    }

    Ref<GameObject> stage = GameObject::Create("Stage");
};

TEST_F(SkillMysteryBoxItemTest, FillsAsManyFramesAsTheRewardHasSkills) {
    // Fewer skills than the two frames, exactly as many, and more. With 1 the second frame stays
    // empty, and with 5 the last three skills have no frame.
    for (const std::size_t skills : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        SCOPED_TRACE(skills);
        SkillMysteryBoxItem& item = Make();
        const auto reward = Reward(skills);
        ASSERT_TRUE(Shown(item, reward));
        ASSERT_EQ(item.Frameicons.size(), 2u);
        for (std::size_t i = 0; i < item.Frameicons.size(); ++i) {
            const bool filled = i < skills;
            EXPECT_EQ(item.Frameicons[i].sprite->sprite != nullptr, filled) << i;
            // The item is read only for a filled frame, which keeps the index inside the list when
            // there is one skill and two frames.
            EXPECT_EQ(item.labels[i]->text, filled ? reward->items[i]->localizedName() : "") << i;
        }
    }
}

TEST_F(SkillMysteryBoxItemTest, AnotherKindOfRewardFillsNothingAndStillCallsBack) {
    SkillMysteryBoxItem& item = Make();
    EXPECT_TRUE(Shown(item, std::make_shared<CurrencyRewardItem>()));
    for (const auto& frame : item.Frameicons) EXPECT_FALSE(frame.sprite->sprite);
}

TEST_F(SkillMysteryBoxItemTest, EachModeTakesTheFramesToItsAnchorsAndShowsNamesOnlyInLevelUp) {
    SkillMysteryBoxItem& item = Make();
    ASSERT_TRUE(Shown(item, Reward(2)));
    // Frame i must hang directly on anchor i with no offset or rotation, so `anchors` needs at
    // least one entry for each frame.
    const auto check = [&](Mode mode, const std::vector<Ref<GameObject>>& anchors) {
        for (std::size_t i = 0; i < item.Frameicons.size(); ++i) {
            const Transform& frame = *item.Frameicons[i].frame->transform();
            EXPECT_EQ(frame.parent(), anchors[i]->transform()) << i;
            EXPECT_EQ(frame.localPosition(), Vector3::zero);
            EXPECT_EQ(frame.localRotation(), Quaternion::identity);
            EXPECT_EQ(frame.localScale(), Vector3::one * SkillMysteryBoxItem::FRAME_SCALE);
            EXPECT_EQ(item.labels[i]->enabled(), mode == Mode::LevelUp);
        }
    };
    // Showing ends in the celebration's own mode.
    check(Mode::Celebration, item.holders[0].holders);
    // The frames are checked straight after this call, so the change of mode has to take effect
    // without a frame being stepped.
    item.SetMode(Mode::LevelUp, {});
    check(Mode::LevelUp, item.holders[1].holders);

    // Without anchors for a mode the frames stay where they are, set straight again.
    const std::vector<Ref<GameObject>> levelUp = item.holders[1].holders;
    // Drops the LevelUp entry. Its anchors were copied first, because the frames still hang there
    // and the final check needs them.
    item.holders.resize(1);
    // Moves and rescales the frames so that the final check can tell a real reset from values that
    // were never touched.
    for (const auto& frame : item.Frameicons) {
        frame.frame->transform()->SetLocalPosition({1, 2, 3});
        frame.frame->transform()->SetLocalScale(Vector3::one);
    }
    bool called = false;
    item.SetMode(Mode::LevelUp, [&] { called = true; });
    EXPECT_TRUE(called);
    check(Mode::LevelUp, levelUp);
}

}  // namespace
}  // namespace gorath
