/*
 * Installs small JSON documents as the static game data and checks lookups, filters, defaults,
 * rewriting and replacement. Install parses the text and hands the result to the one
 * StaticDataManager, which InterfaceStaticData then reads, so both views show the same records.
 * The last test needs no installed data and works on a single UnitData, combining its level
 * entries into a stat value.
 */
#include <gmock/gmock.h>

#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"
#include "service/GorathJsonSerializer.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::ElementsAre;

class StaticDataTest : public WorldTest {
protected:
    static StaticDataManager& Install(std::string_view json) {
        // The document is parsed while the argument is being built, so an error in parsing leaves
        // Init uncalled and the installed data untouched. Type names are honoured so that "$type"
        // can select the concrete record class.
        StaticDataManager::instance()->Init(std::make_shared<StaticGameData>(
            GorathJsonSerializer::DeserializeObject<StaticGameData>(json,
                                                                    TypeNameHandling::Objects)));
        return *StaticDataManager::instance();
    }
};

TEST_F(StaticDataTest, FindsTheFirstRecordOfAnIdAndLogsMisses) {
    const StaticDataManager& manager = Install(R"({
        "goraths": [{"ID": 2, "units": [{"orbID": 1}, {"orbID": 1}, {"orbID": 9}]}],
        "units": [{"ID": 1, "rarity": 3}, {"ID": 1, "rarity": 100}],
        "spells": [{"$type": "CannonSpellData", "ID": 7}]})");
    // Two units share ID 1 and differ in rarity, which shows that the first one is taken: its
    // index is 0.
    const UnitData* unit = InterfaceStaticData::GetUnitData(1);
    EXPECT_EQ(manager.GetID(unit), 0);
    EXPECT_EQ(InterfaceStaticData::GetOrbData(OrbType::Spell, 7), manager.spells()[0].get());

    // The expected errors have to be announced before the calls that log them.
    for (const char* miss : {"Cannot find Unit Orb with ID: 7", "Cannot find None Orb with ID: 1",
                             "Cannot find unit with ID: 9", "Cannot find gorath with ID: 3",
                             "Cannot find ID for type: UnitData", "No allowed orb IDs: None"}) {
        ExpectError(miss);
    }
    // ID 7 exists as a spell, yet a unit lookup must miss it, because each orb type is searched
    // separately.
    EXPECT_EQ(InterfaceStaticData::GetOrbData(OrbType::Unit, 7), nullptr);
    EXPECT_EQ(InterfaceStaticData::GetOrbData(OrbType::None, 1), nullptr);
    // Both references to unit 1 count with the first record's rarity, 3 + 3 = 6. The reference to
    // unit 9 finds no record, adds nothing and logs an error. Taking the second record would have
    // brought in its 100 instead.
    EXPECT_EQ(manager.GetNumberOfOrbs(OrbType::Unit, 2), 6);
    EXPECT_EQ(manager.GetNumberOfOrbs(OrbType::Unit, 3), 0);
    EXPECT_EQ(manager.GetNumberOfOrbs(OrbType::None, 2), 0);
    // Records are identified by address, so even an exact copy has no index and yields -1.
    EXPECT_EQ(manager.GetID(unit->Clone().get()), -1);
}

TEST_F(StaticDataTest, ListsLeaveOutSpawnsAndWhatIsForDevelopers) {
    const StaticDataManager& manager = Install(R"({
        "goraths": [{"ID": 0}, {"ID": 1, "isDevGorath": false}],
        "units": [{"ancient": true}, {"ancient": true, "isSpawn": true},
                  {"ancient": true, "devUnit": true}, {}]})");
    const auto& units = manager.units();
    // The spawned ancient stays out under either flag, while the developer unit appears when the
    // flag is true. The empty record is absent from both lists because it is not an ancient.
    EXPECT_THAT(InterfaceStaticData::GetAncientUnits(false), ElementsAre(units[0].get()));
    EXPECT_THAT(InterfaceStaticData::GetAncientUnits(true),
                ElementsAre(units[0].get(), units[2].get()));
    // Gorath 0 does not state isDevGorath and is left out; gorath 1 has to say false to be listed.
    EXPECT_THAT(InterfaceStaticData::GetAllGorathData(false),
                ElementsAre(manager.goraths()[1].get()));
    EXPECT_EQ(InterfaceStaticData::GetAllGorathData(false), manager.GetNonDevGoraths());
}

TEST_F(StaticDataTest, RecordsOutliveTheirReplacementAndABadDocumentReplacesNothing) {
    // This test relies on starting with nothing installed, so data left over from another test
    // would break it here.
    EXPECT_FALSE(InterfaceStaticData::isReady());
    EXPECT_EQ(StaticDataManager::instance()->coreGameData(), nullptr);
    // A weak pointer does not keep the record alive by itself, so its survival after the second
    // Install shows that the manager still holds the replaced data. Plain pointers handed out
    // earlier depend on that.
    const std::weak_ptr first = Install(R"({"units": [{"cost": 1}]})").units()[0];
    Install(R"({"units": [{"cost": 2}]})");
    EXPECT_FALSE(first.expired());

    // The cases cover null entries in lists, a type name that is unknown, one that exists but does
    // not belong in that place, and records whose required type is absent. None may disturb the
    // design with cost 2 installed above.
    for (const char* bad :
         {R"({"units": [null]})", R"({"goraths": [{"skins": [null]}]})",
          R"({"spells": [{"$type": "NoSuchSpell"}]})", R"({"spells": [{"$type": "XPRewardItem"}]})",
          R"({"spells": [{}]})", R"({"spells": [{"$type": "UnitSpellData", "effects": [null]}]})",
          R"({"metaGameSettings": {"AncientBoxesSettings": {"settings": [
                 {"Categories": [{"Bundles": [{"Rewards": [{"MaximumAmount": 1}]}]}]}]}}})",
          R"({"settings": {"$type": "StaticDataManager"}})"}) {
        EXPECT_THROW(Install(bad), std::exception) << bad;
    }
    EXPECT_TRUE(InterfaceStaticData::isReady());
    EXPECT_EQ(InterfaceStaticData::GetUnitData(0)->cost, 2);
}

TEST_F(StaticDataTest, WhatTheDocumentLeavesOutKeepsItsDefault) {
    Install(
        R"({"settings": {"searchRanges": {"x": 7}, "filesVersion": null, "criticalHp": null}})");
    const CoreGameSettingsData& settings = *InterfaceStaticData::gameSettings();
    // Defaults hold for each component: x is given as 7, and y, z and w keep 50, 100 and 1000. An
    // explicit null counts as left out, for text as well as for numbers.
    EXPECT_EQ(settings.searchRanges, Vector4(7, 50, 100, 1000));
    EXPECT_EQ(settings.filesVersion, "v1");
    EXPECT_EQ(settings.criticalHp, 10);
}

TEST_F(StaticDataTest, MembersThatNothingReadsSurviveARewrite) {
    constexpr auto typed = TypeNameHandling::Objects;
    const Json document = Json::Parse(R"({"metaGameSettings": {
        "LevelsContent": {"GrowthCoeficient": 1.5, "Offset": 2.0, "Exponent": 1.25, "XPPerMinute": 40.0,
            "levelRewardDataArray": [{"rewardType": "Token", "levelString": "3, 5", "levels": [3, 5],
                                      "amount": 20}]},
        "ancientProperties": {"ancientProperties": {"23": {"tokenProperty": {}}}}}})");
    const auto design =
        GorathJsonSerializer::DeserializeObject<StaticGameData>(document.ToString(), typed);
    const Json written = Json::Parse(GorathJsonSerializer::SerializeObject(design, false, typed));

    const Json& meta = written.At("metaGameSettings");
    for (const char* curve : {"GrowthCoeficient", "Offset", "Exponent", "XPPerMinute"}) {
        // Exact comparison works here because 1.5, 2, 1.25 and 40 have exact binary forms. A value
        // such as 0.1 could differ after passing through a float.
        EXPECT_EQ(meta.At("LevelsContent").At(curve).AsNumber(),
                  document.At("metaGameSettings").At("LevelsContent").At(curve).AsNumber())
            << curve;
    }
    const Json& given =
        document.At("metaGameSettings").At("LevelsContent").At("levelRewardDataArray");
    const Json& kept = meta.At("LevelsContent").At("levelRewardDataArray");
    ASSERT_EQ(kept.AsArray().size(), 1u);
    for (const char* member : {"rewardType", "levelString", "levels", "amount"}) {
        // Comparing the written text covers strings, numbers and arrays alike.
        EXPECT_EQ(kept.AsArray()[0].At(member).ToString(), given.AsArray()[0].At(member).ToString())
            << member;
    }
    // The inner object is empty, so just its presence can be checked.
    EXPECT_TRUE(
        meta.At("ancientProperties").At("ancientProperties").At("23").Find("tokenProperty"));
}

TEST_F(StaticDataTest, InstallingBuildsTheTutorialsTextKeys) {
    Install(R"({"tutorialMatches": [{"ID": 3, "localizedTitleIdWon": "MINE",
                                     "stories": [{}, {"focusTextStringID": "IGNORED"}]}]})");
    const TutorialMatchData& match = *InterfaceStaticData::GetTutorialMatchData(3);
    EXPECT_EQ(match.localizedTitleIdWon, "MINE");
    EXPECT_EQ(match.localizedDescriptionIdLost, "STORYLINE_3_DESCRIPTION_LOST");
    // Unlike the title key, this one is rebuilt even though the document gives a value. The 3 is
    // the match ID and the 1 is the story's position counted from zero.
    EXPECT_EQ(match.stories[1].focusTextStringID, "TUT_3_STORY_1_FOCUS_TEXT");
}

TEST(UnitDataTest, FactorsReplaceEarlierLevelsAndAdditionsAccumulate) {
    using enum StatBlendMode;
    constexpr auto cost = DestructibleStatType::ManaCost;
    // The base cost is 10. A factor applies to that base and drops what earlier levels did: 1.5
    // then 2 gives 20, not 30, and +5 then 2 also gives 20. An addition builds on the result so
    // far: 2 then +5 gives 25. Entries above the requested level are ignored, as are entries for
    // another stat, so the last case is 10 + 1 = 11.
    const struct {
        UnitLevelData first, second;
        int level;
        float expected;
    } cases[] = {
        {{cost, 1.5f, Multiply}, {cost, 2, Multiply}, 2, 20},
        {{cost, 5, Add}, {cost, 2, Multiply}, 2, 20},
        {{cost, 2, Multiply}, {cost, 5, Add}, 2, 25},
        {{cost, 2, Multiply}, {cost, 5, Add}, 1, 20},
        {{cost, 2, Multiply}, {cost, 5, Add}, 0, 10},
        {{DestructibleStatType::Health, 9, Add}, {cost, 1, Add}, 2, 11},
    };
    for (const auto& [first, second, level, expected] : cases) {
        UnitData unit;
        unit.cost = 10;
        // The 99 is a decoy: mana cost starts from `cost`, and an entry for it in `stats` must not
        // be picked up.
        unit.stats = {{cost, 99}};
        unit.unitLevels = {{1, {first}}, {2, {second}}};
        EXPECT_EQ(unit.GetStatValueBasedOnLevel(level, cost), expected);
        EXPECT_EQ(unit.GetLevelStatData(1), nullptr) << "only ancients show their levels";
    }
}

}  // namespace
}  // namespace gorath
