/*
 * Checks that the models and icons of heroes, units and rewards can be found, and what a request
 * yields when nothing is there. Several tests hand VAssetManager::GetAssets a function that makes
 * requests on the manager it is given; callbacks store the answers, and the test reads them once
 * GetAssets has returned. The others ask AssetsDB or UIMappings directly. Hero and unit data come
 * from the built-in design, loaded into the shared StaticDataManager before a test body runs.
 */
#include <atomic>

#include "base/Log.h"
#include "base/text/Str.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/units/UnitData.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/ExpectedErrors.h"
#include "support/game/MenuTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/AssetsDB.h"
#include "ui/framework/assets/UIMappings.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

namespace {

class AssetLookupTest : public MenuTest {
protected:
    AssetLookupTest() { design().Init(StaticDataManager::ReadBuiltIn()); }

    static StaticDataManager& design() { return *StaticDataManager::instance(); }
};

TEST_F(AssetLookupTest, EveryHeroHasItsModelsAndIcons) {
    int asked = 0;
    int delivered = 0;
    // Counts answers without looking at the pointer, so the totals compare requests with replies,
    // and both are final when GetAssets returns.
    const auto count = [&](auto*) { ++delivered; };
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        for (GorathData* hero : design().GetNonDevGoraths()) {
            assets.GetGorathPrefabAsync(*hero, count);
            ++asked;
            for (const IconTypes type : EnumValues<IconTypes>()) {
                assets.GetFilteredIcon({hero->shared_from_this(), type}, count);
                ++asked;
            }
            // The hero pointer is captured by value because the loop variable moves on to the next
            // hero. This request is left out of both totals.
            assets.GetGorathIconAsync(*hero, [hero](UIOrbIconController* icons) {
                for (int skin = 0; skin < std::ssize(hero->skins); ++skin) {
                    EXPECT_TRUE(icons->GetGorathSkinSprite(skin) &&
                                icons->GetIslandSkinSprite(skin))
                        << hero->referenceName << skin;
                }
            });
        }
    });
    // Without this, an empty hero list would pass the comparison below as 0 == 0.
    EXPECT_GT(asked, 0);
    EXPECT_EQ(delivered, asked);
}

TEST_F(AssetLookupTest, APacksObjectsAreFoundByTheirNamesExactly) {
    const Ref<AssetsDB> packs = AssetsDB::Find();
    for (GorathData* hero : design().GetNonDevGoraths()) {
        const std::string name = hero->referenceName;
        const std::string lower = Str::ToLower(name);
        const std::string pack = AssetsDB::PackOf(name);
        SCOPED_TRACE(name);
        // Only the island object uses the lower-case name. For a hero called "Orla" the pack must
        // hold "Orla_prefab" and "orla_island".
        for (const std::string& object :
             {name + "_prefab", name + "_Icons", name + "_units", lower + "_island"})
            EXPECT_TRUE(packs->GetAsset(pack, object)) << object;
        EXPECT_TRUE(packs->GetAsset<UIOrbIconController>(pack, name + "_Icons"));

        // Content paths ignore case and blanks; the names of a pack do not.
        const struct {
            std::string pack, object;
        } near[] = {
            {pack, lower + "_prefab"},
            {pack, name + "_Prefab"},
            {pack, name + " prefab"},
            {pack, name + "_icons"},
            {pack, Str::ToUpper(name) + "_units"},
            {pack, name + "_island"},
            {name + "pack", name + "_prefab"},
            {lower + " pack", name + "_prefab"},
        };
        // Each pair departs from a real one by letter case or a blank, so it must find nothing.
        // This relies on reference names that mix upper and lower case: for an all-lower-case
        // name, lower + "_prefab" would be the real object.
        for (const auto& [otherPack, object] : near) {
            EXPECT_FALSE(packs->GetAsset(otherPack, object)) << otherPack << " " << object;
        }
        EXPECT_FALSE(packs->GetAsset<UIOrbIconController>(pack, lower + "_icons"));
    }
}

TEST_F(AssetLookupTest, AUnitModelIsCopiedOnceAndGoesWithTheBatch) {
    const GorathData& hero = *design().GetNonDevGoraths().at(0);
    const UnitData& unit = *design().GetUnitData(hero.units.at(0).orbID);
    std::vector<Ref<ModelInfo>> copies;
    const auto keep = [&](ModelInfo* model) { copies.emplace_back(model); };
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        // The second request is made inside the first one's callback, while the batch is still
        // open, and must be answered with the same copy. It passes keep itself, so the nesting
        // stops there.
        assets.GetGorath3dUnitsAsync(hero, unit, [&](ModelInfo* model) {
            keep(model);
            assets.GetGorath3dUnitsAsync(hero, unit, keep);
        });
    });
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0], copies[1]);
    EXPECT_EQ(copies[0]->modelID, unit.ID);
    EXPECT_FALSE(copies[0]->gameObject()->activeSelf());
    // The copy outlives GetAssets, switched off, and is gone after one step, which empties the
    // Ref.
    Step();
    EXPECT_FALSE(copies[0]);
}

TEST_F(AssetLookupTest, AModelSwitchedOffInThePackIsPassedOver) {
    // Both children include the same model and "Off" comes first, so taking the first child
    // regardless of its active flag would deliver the wrong name. The "Test" in the path has to
    // match the hero's referenceName below.
    AddDocument("packs/testpack/Test_units", R"({"children": {
        "Off": {"include": "units/models/scout", "active": false},
        "On": {"include": "units/models/scout"}}})");
    GorathData hero;
    hero.referenceName = "Test";
    UnitData unit;
    unit.ID = 9;
    std::string delivered;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetGorath3dUnitsAsync(hero, unit, [&](ModelInfo* model) {
            if (model) delivered = model->gameObject()->name();
        });
    });
    EXPECT_EQ(delivered, "On");
}

TEST_F(AssetLookupTest, TheHolderLastsUntilTheMenusAreSwitchedOff) {
    // Holding the first instance keeps its memory in use, so a new holder cannot get the same
    // address and the final inequality is reliable.
    const std::shared_ptr<UIMappings> first = UIMappings::Instance();
    EXPECT_EQ(UIMappings::Instance(), first);
    ui().ClearStack(true);
    EXPECT_EQ(UIMappings::Instance(), first);
    ui().ClearStack(false);
    EXPECT_NE(UIMappings::Instance(), first);
}

TEST_F(AssetLookupTest, SomethingMissingIsAnsweredWithNothingAndDoesNotStopTheBatch) {
    std::string order;
    const auto batch = [&] {
        VAssetManager::GetAssets(
            [&](VAssetManager& assets) {
                assets.GetRewardModelResource(MMRRewardItem(), [&](MysteryBoxItem* model) {
                    order += model ? "model " : "none ";
                });
                assets.GetSpellIconsAsync([&](auto* icons) { order += icons ? "icons " : "- "; });
            },
            [&] { order += "finish "; });
    };
    std::atomic<int> told = 0;
    const int listener = Log::AddListener([&told](LogLevel, std::string_view line) {
        if (line.find("MMRRewardItem") != std::string_view::npos) ++told;
    });
    // Two runs show that the empty answer comes every time, while the log mentions the missing
    // kind only once across both.
    batch();
    batch();
    // The listener refers to a local counter, so it must be removed before the test returns.
    Log::RemoveListener(listener);
    EXPECT_EQ(order, "none icons finish none icons finish ");
    EXPECT_EQ(told, 1) << "told once";
}

// The sounds are compared by address: the wrapper must point at the shared menu audio itself. A
// kind may be wrapped without move sounds, while an MMR reward or a null one gives a wrapper with
// no reward item.
TEST_F(AssetLookupTest, ARewardIsWrappedWithTheSoundsOfItsKind) {
    const auto box = UIMappings::GetRewardItemWrapper(std::make_shared<AncientBoxRewardItem>());
    EXPECT_EQ(box.openSounds, &GorathAudioManager::GetMainMenuAudio().AncientBoxOpen);
    const auto placing = UIMappings::GetRewardItemWrapper(std::make_shared<TournamentRewardItem>());
    EXPECT_TRUE(placing.rewardItem && !placing.moveToSounds);
    EXPECT_FALSE(UIMappings::GetRewardItemWrapper(std::make_shared<MMRRewardItem>()).rewardItem);
    EXPECT_FALSE(UIMappings::GetRewardItemWrapper(nullptr).rewardItem);
}

}  // namespace

}  // namespace gorath
