/*
 * Checks the design data that ships with the game, both as raw JSON and as loaded objects. The
 * fixture reads the two forms from the built-in content for each test: the raw document serves the
 * round trip, the lint and the text searches, while the loaded design serves the checks on units,
 * matches, skills and rewards. One test also installs the design as the current game data, because
 * texts are resolved through it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/text/Format.h"
#include "battle/simulation/abilities/AbilityEffect.h"
#include "drive/lint/DesignDataLint.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/spells/UnitSpellData.h"
#include "service/GorathJsonSerializer.h"
#include "service/rewards/RewardItemKinds.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ShippedDesignDataTest : public WorldTest {
protected:
    // The lint gets the US locale next to the document, since it also reports text keys that have
    // no entry there.
    static std::vector<std::string> Mistakes(const Json& json) {
        return drive::FindDesignDataMistakes(json,
                                             ContentFiles::ReadJson("text/us_locale").value());
    }

    // Both members are filled anew for each test, as GoogleTest builds a fixture object per test.
    // An unreadable document makes value() throw before the test body starts.
    const Json document = ContentFiles::ReadJson(StaticDataManager::textAssetPath).value();
    const std::shared_ptr<StaticGameData> design = StaticDataManager::ReadBuiltIn();
};

/// The headline of a reward's celebration.
std::string Celebrated(const RewardItem& reward) {
    return Format(reward.RewardTitle(), reward.GetAmountAsString());
}

/// Every value of `part` is also in `whole`.
void ExpectWithin(const Json& part, const Json& whole, const std::string& path) {
    if (part.isObject()) {
        for (const auto& [key, value] : part.AsObject())
            ExpectWithin(value, whole.At(key), path + "." + key);
    } else if (part.isArray()) {
        // ASSERT_EQ leaves just this call, which keeps the loop below from indexing past a shorter
        // array; sibling members are still compared.
        ASSERT_EQ(part.AsArray().size(), whole.AsArray().size()) << path;
        for (std::size_t i = 0; i < part.AsArray().size(); ++i)
            ExpectWithin(part.AsArray()[i], whole.AsArray()[i], path);
    } else if (part.isNumber()) {
        EXPECT_FLOAT_EQ(static_cast<float>(part.AsNumber()), static_cast<float>(whole.AsNumber()))
            << path;
    } else {
        EXPECT_EQ(part.ToString(), whole.ToString()) << path;
    }
}

TEST_F(ShippedDesignDataTest, ReadWrittenAndReadAgainIsEqual) {
    using Serializer = GorathJsonSerializer;
    constexpr auto typed = TypeNameHandling::Objects;
    const std::string written = Serializer::SerializeObject(*design, false, typed);
    ExpectWithin(document, Json::Parse(written), "");
    const auto reread = Serializer::DeserializeObject<StaticGameData>(written, typed);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole documents.
    EXPECT_TRUE(Serializer::SerializeObject(reread, false, typed) == written);
}

TEST_F(ShippedDesignDataTest, PassesTheLintWhichCatchesTypicalSlips) {
    EXPECT_THAT(Mistakes(document), IsEmpty());

    // Each slip is a text edit on the serialized document, so `before` has to match its exact
    // spelling, including the order of members and the lack of spaces. The DeselectUnitLimit slip
    // puts a 9 in front of the digits already there, so a limit of 3 would become 93.
    const struct {
        std::string_view before, after, complaint;
    } slips[] = {
        {R"("unit":{"orbID":31})", R"("unit":{"orbID":77})", "no unit 77"},
        {"UNIT_4_NAME", "UNIT_4_NAEM", R"(no text "UNIT_4_NAEM")"},
        {R"("AncientBoxId":"Wooden")", R"("AncientBoxId":"Tin")", R"(no box "Tin")"},
        {R"("manaRegenTime")", R"("manaRegenTim")", "manaRegenTim"},
        {R"("DeselectUnitLimit":)", R"("DeselectUnitLimit":9)", "too few units"},
        {R"("skinID":1)", R"("skinID":7)", "position"},
        {R"("levelUps":[{"level":0)", R"("levelUps":[{"level":1)", "start at level 0"},
        {R"("level":2147483647,)", "", "paragons: the level"},
        {R"([{"tipsIDs":[]}])", "[]", "match 7: without uiUnlockData"},
    };
    for (const auto& [before, after, complaint] : slips) {
        std::string text = document.ToString();
        // Just the first occurrence changes. If `before` no longer occurs, find gives npos and
        // replace throws std::out_of_range, so an outdated slip fails instead of passing
        // unnoticed.
        text.replace(text.find(before), before.size(), after);
        EXPECT_THAT(Mistakes(Json::Parse(text)), Contains(HasSubstr(complaint)));
    }
}

TEST_F(ShippedDesignDataTest, UsesEveryKindThatDoesSomething) {
    // Kinds listed here are excused from appearing in the document. A newly registered effect or
    // skill kind must either be used by the design or be added here.
    const std::set<std::string> inert{"AbilityCreateSpawnPoint", "SpellEffectCannon",
                                      "SPEnableDeckBuidlingData"};
    const std::string text = document.ToString();
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (!type->create || !type->base || inert.contains(type->name)) continue;
        if (type->IsA(TypeOf<AbilityEffect>()) || type->IsA(TypeOf<SpellEffect>()) ||
            type->IsA(TypeOf<SkillPointData>())) {
            // The quotes make the search match the whole name, so a kind whose name merely begins
            // with this one does not count as a use.
            EXPECT_TRUE(text.find('"' + type->name + '"') != text.npos) << type->name;
        }
    }

    std::set<AnimControllerType> animations;
    std::set<UnitAbility::VisualEffectType> abilityVisuals;
    std::set<SpellVisualEffectType> spellVisuals;
    for (const auto& unit : design->units) {
        animations.insert(unit->animCtrlType);
        abilityVisuals.insert(unit->attackVisual);
        for (const UnitAbility& ability : unit->unitAbilities)
            abilityVisuals.insert(ability.visualEffect);
    }
    for (const auto& spell : design->spells) spellVisuals.insert(spell->visualEffect);
    // A std::set iterates in ascending order and ElementsAreArray compares in order, so EnumValues
    // has to list its values ascending. A new enum value fails here until some unit or spell uses
    // it.
    EXPECT_THAT(animations, testing::ElementsAreArray(EnumValues<AnimControllerType>()));
    EXPECT_THAT(abilityVisuals,
                testing::ElementsAreArray(EnumValues<UnitAbility::VisualEffectType>()));
    EXPECT_THAT(spellVisuals, testing::ElementsAreArray(EnumValues<SpellVisualEffectType>()));
}

TEST_F(ShippedDesignDataTest, TheTutorialMeetsFourRivalsThriceAndEndsOnAnAncient) {
    // Twelve matches shared by four rivals give three each. Rival 2 is excluded because the player
    // holds that gorath in each match.
    std::map<int, int> matchesByRival;
    std::vector<int> matchesWithAncients;
    ASSERT_EQ(design->tutorialMatches.size(), 12u);
    for (std::size_t i = 0; i < design->tutorialMatches.size(); ++i) {
        const TutorialMatchData& match = *design->tutorialMatches[i];
        EXPECT_EQ(match.ID, static_cast<int>(i)) << "the menus find a match by its position";
        EXPECT_EQ(match.rules.playerGorath.gorathID, 2) << match.ID;
        ++matchesByRival[match.rules.aiGorath.gorathID];
        for (const UnitReference& ancient : match.rules.ancientUnits) {
            // One entry is added per ancient, not per match, so a match with two ancients would
            // count twice towards the three expected below.
            matchesWithAncients.push_back(match.ID);
            const auto isAncient = [&](const auto& unit) {
                return unit->ID == ancient.orbID && unit->ancient;
            };
            EXPECT_TRUE(std::ranges::any_of(design->units, isAncient)) << match.ID;
        }
    }
    EXPECT_THAT(matchesByRival, testing::Each(testing::Pair(Not(2), 3)));
    EXPECT_EQ(matchesByRival.size(), 4u);
    ASSERT_EQ(matchesWithAncients.size(), 3u);
    EXPECT_EQ(matchesWithAncients.back(), 11);
}

// The two skills of a row are told apart by their icons, and a skill icon is one that the skill
// tree's icon set holds.
TEST_F(ShippedDesignDataTest, EachSkillOfARowWearsItsOwnIcon) {
    const Json icons = ContentFiles::ReadJson("vexlo/prefabs/buildingblocks/skillicons").value();
    const std::size_t skillIcons = icons.At("SkillIcons").At("sprites").AsArray().size();
    for (const auto& row : design->skillPointGroups) {
        std::set<std::pair<IconTypes, int>> seen;
        for (const auto& skill : row->skillPoints) {
            // emplace reports false in `second` when the pair is already present, which is how a
            // repeated icon within the row shows up. The same icon may return in another row, as
            // `seen` starts empty for each.
            EXPECT_TRUE(seen.emplace(skill->iconType, skill->spriteIndex).second)
                << "level " << row->level << ": " << skill->LocalizedNameId;
            // The index bound applies to the skill icon set alone. A negative index turns into a
            // huge value in the cast and so fails the check too.
            if (skill->iconType == IconTypes::Skills)
                EXPECT_LT(static_cast<std::size_t>(skill->spriteIndex), skillIcons)
                    << skill->LocalizedNameId;
        }
    }
}

TEST_F(ShippedDesignDataTest, SkillsAndRewardsFillInTheirTexts) {
    // The texts and the current game data have to be in place before the first localized text is
    // requested below, because descriptions and titles look up units and strings through these
    // globals.
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());
    StaticDataManager::instance()->Init(design);
    GameData::SetCurrent(GameData::Convert(design));

    for (const auto& row : design->skillPointGroups) {
        for (const auto& skill : row->skillPoints) {
            // The pattern finds an unfilled placeholder by its brace, an unresolved key such as
            // SKILL_REDUCE_MANA_COST_DESCRIPTION by its underscore, and a negative number such as
            // "-2" that should read as "2 less".
            EXPECT_THAT(skill->localizedName() + skill->localizedDescription(),
                        Not(testing::ContainsRegex("[{_]|-[0-9]")));
        }
    }
    SPUnitCostData discount;
    discount.unit = UnitReference(23);
    discount.costModifier = -2;
    discount.LocalizedDescriptionId = "SKILL_REDUCE_MANA_COST_DESCRIPTION";
    EXPECT_EQ(discount.localizedDescription(), "Colossus costs 2 less mana.");

    AncientTokenRewardItem shards(1);
    shards.ancientUnit = GameData::current()->FindAncientUnit(27);
    EXPECT_EQ(shards.RewardTitle(), "1 Hydra Shard");
    shards.Amount = 5;
    EXPECT_EQ(shards.RewardTitle(), "5 Hydra Shards");
    TutorialRewardItem newUnit;
    newUnit.item = design->units[0];
    EXPECT_THAT(Celebrated(newUnit), HasSubstr(newUnit.item->localizedName()));
    // The paragon level is the largest int, 2147483647, so its first digits in the headline would
    // mean the marker value was shown to the player.
    EXPECT_THAT(Celebrated(LevelUpRewardItem(LevelUpData::paragonLevel)), Not(HasSubstr("2147")));
    EXPECT_EQ(MMRRewardItem(5).RewardTitle(), "") << "it has no celebration";
    // The loop binds to a data member of the temporary, which keeps the whole temporary alive
    // while it runs. Behind a getter returning a reference that would not be assured.
    for (const auto& [identifier, unused] : MetaGameData().CelebrationProperties) {
        EXPECT_TRUE(GameData::current()->CelebrationProperties.contains(identifier)) << identifier;
    }
}

}  // namespace
}  // namespace gorath
