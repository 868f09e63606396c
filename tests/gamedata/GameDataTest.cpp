/*
 * Converts a small, hand-written set of design data into the game's model and then converts server
 * replies against that model. Each reply is parsed from JSON and passed to the model's Convert,
 * which looks up heroes, units, skins, boxes and ranks by ID. The expected values follow from the
 * numbers in the design text, so a change there moves results in several tests. Many checks
 * compare pointers, because the model, the design data and the converted players share objects.
 */
#include "gamedata/GameData.h"

#include <gmock/gmock.h>

#include "battle/match/results/PlayerResult.h"
#include "gamedata/shop/ShopProducts.h"
#include "service/GorathJsonSerializer.h"
#include "service/model/LocalPlayer.h"
#include "service/records/CoreGameRequests.h"
#include "service/records/LeaderboardResponse.h"
#include "service/records/PlayerResponse.h"

namespace gorath {
namespace {

using testing::ElementsAre;

// Holds deliberate misfits next to the good entries: orb 99 has no unit, unit 4 is a spawn,
// ancient 24 is a development unit, and a profanity entry is longer than a name may be. The tests
// below count on these being left out.
constexpr const char* smallDesign = R"({
    "goraths": [
        {"ID": 3, "isDevGorath": false,
         "units": [{"orbID": 1}, {"orbID": 2}, {"orbID": 3}, {"orbID": 4}, {"orbID": 99}],
         "skins": [{"selectorSortIndex": 5}, {"skinID": 1}, {"skinID": 2, "selectorSortIndex": 1}]},
        {"ID": 4}],
    "units": [{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4, "isSpawn": true},
              {"ID": 23, "ancient": true}, {"ID": 24, "ancient": true, "devUnit": true}],
    "skillPointGroups": [{}, {}],
    "tutorialMatches": [{"rules": {"playerUnits": [{"orbID": 3}]}},
                        {"rules": {"playerUnits": [{"orbID": 2}, {"orbID": 3}]}}],
    "metaGameSettings": {
        "generalData": {"MinMaxRenameCharacters": {"y": 4}},
        "ProfanityList": {"List": ["drattle", "drät", "bah"]},
        "UpgradeablesProperties": {"Mana": {"startingUpgradeConstant": 10, "upgradeMultipliers": 2}},
        "ancientProperties": {"ancientProperties": {
            "23": {"upgrades": [{"AncientTokens": 10}, {"AncientTokens": 15}]}}},
        "AncientBoxesSettings": {"settings": [{"ID": "Silver", "AncientBoxProperty": "Type2"}]},
        "AncientBoxProperties": [{"ID": "Type2", "Icon": "silver"}],
        "TournamentRanks": [{"Tier": 10}, {"Tier": 11}],
        "LevelsContent": {"paragons": {"experienceNeeded": 500}, "levelUps": [
            {"rewards": [{"$type": "SkillRewardItem"}, {"$type": "UpgradeRewardItem"}]},
            {"level": 2, "experienceNeeded": 100, "rewards": [
                {"$type": "SkillRewardItem"}, {"$type": "SkillRewardItem"},
                {"$type": "AncientBoxRewardItem", "AncientBoxId": "Silver"}]},
            {"level": 3, "experienceNeeded": 300}]}}})";

// A cast to a reference throws when the item is of another kind, so a wrong reward type fails the
// test instead of being read as something else.
template <class Item>
const Item& As(const std::shared_ptr<RewardItem>& item) {
    return dynamic_cast<const Item&>(*item);
}

class GameDataTest : public testing::Test {
protected:
    // The reply lives just for this call, so a converted result must not point into it.
    template <class Reply>
    auto ConvertReply(std::string_view json) const {
        const auto reply = GorathJsonSerializer::DeserializeObject<Reply>(json);
        return model->Convert(&reply);
    }
    auto Player(std::string_view json) const {
        return ConvertReply<dto::Common::PlayerResponse>(json);
    }

    // Type names have to be allowed here, or the "$type" entries could not choose the class of
    // each reward. The three members depend on each other in this order: the data, the reference
    // to it, and the model made from it.
    std::shared_ptr<StaticGameData> designData =
        std::make_shared<StaticGameData>(GorathJsonSerializer::DeserializeObject<StaticGameData>(
            smallDesign, TypeNameHandling::Objects));
    StaticGameData& design = *designData;
    std::shared_ptr<GameData> model = GameData::Convert(designData, {.abSkipTutorial = 100});
};

TEST_F(GameDataTest, OffersPlayableHeroesWithTheirDecksInTutorialOrder) {
    ASSERT_EQ(model->Goraths.size(), 1u);
    // The deck lists orbs 1, 2, 3, 4 and 99. The first tutorial match uses 3 and the second adds
    // 2, so these come first and 1, which no match uses, comes last; 4 and 99 drop out.
    EXPECT_THAT(model->Goraths[0]->units,
                ElementsAre(design.units[2], design.units[1], design.units[0]));
    ASSERT_EQ(model->AncientsUnits.size(), 1u);
    EXPECT_EQ(model->AncientsUnits[0]->metaData.upgrades.size(), 2u);
    // Names have at most 4 characters here, so "drattle" with 7 could never match one. "drät"
    // stays although it has 5 bytes: characters are counted.
    EXPECT_THAT(model->Profanity.List, ElementsAre("drät", "bah"));
    // Starting from 10, each of the 3 levels adds 2, which gives 16. HitPoints has no entry in the
    // design data and yields 0.
    EXPECT_EQ(model->UpgradeEffectiveValue(UpgradeablesConstants::Mana, 3), 16);
    EXPECT_EQ(model->UpgradeEffectiveValue(UpgradeablesConstants::HitPoints, 3), 0);
}

TEST_F(GameDataTest, TheLevelTracksRewardsLearnWhatTheyStandFor) {
    // Skill rewards are numbered through all levels. Level 1 uses up the first group, so level 2
    // begins with the second one and has 2 as its amount; for its second skill reward no group is
    // left.
    const RewardItems& rewards = model->Levels[1].rewards;
    EXPECT_EQ(As<SkillRewardItem>(rewards[0]).items, design.skillPointGroups[1]->skillPoints);
    EXPECT_EQ(rewards[0]->Amount, 2);
    // The design data keeps its own amount, which is what the offline service credits.
    EXPECT_EQ(design.metaGameSettings.LevelsContent.levelUps[1].rewards[0]->Amount, 0);
    EXPECT_TRUE(As<SkillRewardItem>(rewards[1]).items.empty()) << "the rows have run out";
    // The box is found in two steps: the settings lead from "Silver" to "Type2", and the
    // properties of "Type2" hold the icon.
    EXPECT_EQ(As<AncientBoxRewardItem>(rewards[2]).property.Icon, "silver");

    // Called for its effect on the model: converting a player fills the upgrade rewards of the
    // level track with the selected hero.
    Player(R"({"GorathSelected": 3})");
    EXPECT_EQ(As<UpgradeRewardItem>(model->Levels[0].rewards[1]).gorathData, design.goraths[0]);
}

TEST_F(GameDataTest, SharesTheMetaSettingsAndKeepsTheDesignDataAlive) {
    const MetaGameData& meta = design.metaGameSettings;
    // Compares addresses, not contents: the model refers to the very lists in the design data.
    EXPECT_EQ(&*model->TournamentRanks, &meta.TournamentRanks);
    EXPECT_EQ(&*model->AncientBoxesSettings, &meta.AncientBoxesSettings);
    // The level track is the model's own list, which numbers its skill unlocks.
    EXPECT_NE(&*model->Levels, &meta.LevelsContent.levelUps);
    EXPECT_EQ(model->Levels.size(), meta.LevelsContent.levelUps.size());

    const std::size_t boxes = meta.AncientBoxesSettings.settings.size();
    ASSERT_GT(boxes, 0u);
    const GameData copy = *model;
    // The copy is const, yet the list can be cleared, because const does not reach through the
    // shared reference. A change made through any copy is seen by all who share the data.
    copy.TournamentRanks.clear();
    EXPECT_TRUE(meta.TournamentRanks.empty()) << "a copy of the model shares as well";
    // Gives up the test's own hold on the data, so from here on the model alone keeps it alive.
    // The number of boxes was read before this for that reason.
    designData.reset();
    EXPECT_EQ(model->AncientBoxesSettings->settings.size(), boxes);
}

TEST_F(GameDataTest, NotificationsOutsideTheirHoursMoveToTheEvening) {
    // Both bounds count as inside: 8 and 18 stay as they are. 6 is moved on to 18 and 21 is moved
    // back to 18 of the same day.
    for (const auto [hour, expected] : {std::pair{6, 18}, {8, 8}, {18, 18}, {21, 18}}) {
        EXPECT_EQ(model->GenerateNotificationTimeBasedonBounds(DateTime(2026, 3, 4, hour)),
                  DateTime(2026, 3, 4, expected));
    }
}

TEST_F(GameDataTest, ConvertsAPlayer) {
    const auto player = Player(R"({
        "GorathSelected": 3, "SkillsUnlocked": 3, "Experience": 150, "TutorialStep": 2,
        "Wallet": {"Gold": 70}, "GamesWithExperienceBooster": 4, "MaximumUpgradeLevels": {"Mana": 2},
        "AncientUnits": {"23": {"AncientTokens": 12, "UpgradeLevel": 1}},
        "Goraths": {"4": {"GorathType": 4}, "3": {
            "GorathType": 3, "SkillTree": {"1": "Second", "7": "First"}, "SelectedSkin": 302,
            "Skins": {"300": {}, "302": {"TokensToUnlockMastery": 9}, "-377": {}}}}})");

    // The reply lists heroes 3 and 4, but the model offers just hero 3, so 4 is dropped.
    ASSERT_EQ(player->OwnedGoraths.size(), 1u);
    const GorathSelection& hero = *player->SelectedGorath;
    EXPECT_EQ(player->OwnedGoraths.at(design.goraths[0].get()), player->SelectedGorath);
    // Three unlocked skills make three places, with -1 where nothing is chosen. "1": "Second" puts
    // a 1 at index 1, and the choice for "7" lies outside and is ignored.
    EXPECT_THAT(hero.SkillSelections, ElementsAre(-1, 1, -1));
    // The reply's skin number 302 stands for skin 2 of hero 3.
    EXPECT_EQ(hero.SelectedSkinInfo->skin, design.goraths[0]->skins[2]);
    EXPECT_EQ(hero.SelectedSkinInfo->UnlockPrice.at(GameCurrencyConstants::Token), 9);
    EXPECT_EQ(hero.OwnedSkins.at(1), hero.SelectedSkinInfo);

    EXPECT_EQ(player->currency, (PriceList{{GameCurrencyConstants::Gold, 70}}));
    EXPECT_EQ(player->Consumables.at(ConsumableConstants::ExperienceBoost), 4);
    EXPECT_EQ(player->MaximumUpgradeValues.at(UpgradeablesConstants::Mana), 2);
    EXPECT_EQ(player->AncientUnitSelections.at(model->AncientsUnits[0].get()).AncientTokens, 12);
    // 150 is past the 100 that level 2 needs and short of the 300 for level 3.
    EXPECT_EQ(player->levels.at(ExperienceType::Normal).level, 2);
    // The design has two tutorial matches and the player stands at step 2, so none is left to
    // play.
    EXPECT_TRUE(player->TutorialCompleted);
    // The fixture gives this test a share of 100, which takes in each player whatever the lot; the
    // other one has no share set.
    EXPECT_TRUE(player->abTests.at("ab_skip_tutorial"));
    EXPECT_FALSE(player->abTests.at("ab_break_losing_streak"));
    // The reply mentions neither of these, so the defaults are chosen to mean not playing and no
    // end in sight.
    EXPECT_EQ(player->CurrentlyPlaying, DateTime::MinValue);
    EXPECT_EQ(player->Tournament.EndDate, DateTime::MaxValue);
}

// The lot decides a player's group from the ID and the name of the test. If the calculation
// changed, players would switch groups, so fixed numbers are compared, one of them for an ID
// beyond ASCII.
TEST(AbTestsTest, LotsMatchAnIndependentCalculation) {
    EXPECT_EQ(AbTestLot("alice", "ab_skip_tutorial"), 70);
    EXPECT_EQ(AbTestLot("7f3a", "ab_skip_tutorial"), 59);
    EXPECT_EQ(AbTestLot("zoë🎲", "ab_skip_tutorial"), 30);
}

TEST_F(GameDataTest, DecoratesTheRewardsOfAReply) {
    const auto player = Player(R"({
        "AncientUnits": {"23": {"AncientTokens": 12, "UpgradeLevel": 1}},
        "Rewards": {
            "CoreGame": [{"Rewards": [
                {"RewardType": "Experience", "RewardAmount": 100, "BonusRewardAmount": 20},
                {"RewardType": "MysteryBox"}, {"RewardType": 19}, {"RewardType": "SkillUnlock"}]}],
            "Store": [{"MysteryBoxId": "Silver", "Rewards": [
                {"RewardType": "AncientUnitToken", "RewardAmount": 5, "AncientUnitId": 23},
                {"RewardType": "AncientUnitToken"}]}, {"MysteryBoxId": "Unknown"}]}})");

    const RewardItems& battle = player->Rewards[RewardsListType::Battle].RewardList;
    // Four rewards came in but two remain: a box without an ID and a reward type that is not known
    // give no item.
    ASSERT_EQ(battle.size(), 2u);
    // The bonus is part of the amount, 100 + 20, and is also kept by itself.
    EXPECT_EQ(battle[0]->Amount, 120);
    EXPECT_EQ(As<XPRewardItem>(battle[0]).bonusXps.at(1), 20);
    EXPECT_EQ(As<SkillRewardItem>(battle[1]).items, design.skillPointGroups[0]->skillPoints);

    const RewardItems& store = player->Rewards[RewardsListType::Store].RewardList;
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(As<AncientBoxRewardItem>(store[0]).property.Icon, "silver");
    // The reply already counts the reward: the player has 12 tokens after winning 5, so there were
    // 7 before.
    EXPECT_EQ(As<AncientTokenRewardItem>(store[1]).OldTokens, 7);
    // At upgrade level 1 the next upgrade is the second in the list, which costs 15.
    EXPECT_EQ(As<AncientTokenRewardItem>(store[1]).MaxTokens, 15);
    EXPECT_EQ(As<AncientTokenRewardItem>(store[2]).ancientUnit->unitData->ID, -1);
    EXPECT_EQ(As<AncientTokenRewardItem>(store[2]).MaxTokens, 1);
    // A box with an unknown ID keeps its place in the list, just without properties of its own.
    EXPECT_EQ(As<AncientBoxRewardItem>(store[3]).property.ID, "");
}

TEST(RewardConversionTest, EveryKindSurvivesTheWayThereAndBack) {
    // Walks through all values of the enum, so a new reward type is tested without a change here.
    for (const dto::Common::RewardType type : EnumValues<dto::Common::RewardType>()) {
        const auto item = GameData::ConvertRewardFromServerSettings({type, 23, 7, "Silver"});
        const RewardData back = GameData::ConvertRewardToServerSettings(*item);
        const bool isBox = type == dto::Common::RewardType::MysteryBox;
        EXPECT_EQ(back.type, type);
        // Each kind brings back just the fields it uses: a box loses the amount of 7 but keeps its
        // name, and the ancient's ID returns for ancient tokens alone.
        EXPECT_EQ(back.amount, isBox ? 0 : 7);
        EXPECT_EQ(back.AncientBoxId == "Silver", isBox);
        EXPECT_EQ(back.AncientId == 23, type == dto::Common::RewardType::AncientUnitToken);
    }
}

TEST_F(GameDataTest, StandingsShareThePlayersOwnEntry) {
    const Tournament tournament = Player(R"({"Name": "Me", "Tournament": {"Participants": [
        {"TournamentParticipantType": "Random", "Rank": -3},
        {"TournamentParticipantType": "ActivePlayer", "Rank": 9, "Name": "Stale"}]}})")
                                      ->Tournament;
    // The same object and not an equal one, so a change to the player's own entry also shows in
    // the list.
    EXPECT_EQ(tournament.you, tournament.Players.at(1));
    // The player's current name wins over the one stored in the standings.
    EXPECT_EQ(tournament.you->name, "Me");
    // Ranks outside the table are held at its ends: 9 gives the last of the two tiers, 11, and -3
    // gives the first, 10.
    EXPECT_EQ(tournament.you->Rank.Tier, 11);
    EXPECT_EQ(tournament.Players[0]->Rank.Tier, 10);

    const LeaderBoard board = ConvertReply<dto::Player::LeaderboardResponse>(R"({
        "Player": {"Rank": 1, "Experience": 300}, "Leaderboard": [{"Rank": 0}, {"Rank": 1}]})");
    EXPECT_EQ(board.you, board.Players.at(1));
    // 300 reaches level 3, the last one in the design, and from there on the level is given as
    // paragonLevel.
    EXPECT_EQ(board.you->levelData.level, LevelUpData::paragonLevel);
}

TEST_F(GameDataTest, AReplyConvertsWithoutRanksSkillsOrLevels) {
    // A model made from no design data at all: lists of ranks, skills and levels are empty, and
    // lookups in them must give defaults.
    model = GameData::Convert(std::shared_ptr<StaticGameData>());
    const auto player = Player(R"({"Tournament": {"Participants": [{"Rank": 2}]},
        "Rewards": {"LevelUp": [{"Rewards": [{"RewardType": "SkillUnlock"}]}]}})");
    EXPECT_EQ(player->Tournament.Players.at(0)->Rank.Tier, 0);
    EXPECT_TRUE(As<SkillRewardItem>(player->Rewards.TotalRewards().RewardList.at(0)).items.empty());
}

TEST_F(GameDataTest, ShelvesTheStoresProducts) {
    const auto products = GorathJsonSerializer::DeserializeObject<std::vector<Product>>(R"([
        {"in_app_purchase_id": "both", "gold_payout": 1, "token_payout": 1},
        {"in_app_purchase_id": "gold500", "gold_payout": 500},
        {"in_app_purchase_id": "tokens", "token_payout": 900},
        {"in_app_purchase_id": "gold100", "gold_payout": 100},
        {"gorath_id": 3}, {"gorath_id": 4}, {"gorath_id": -1}, {"gold_payout": 1}])");
    // Seven results for eight products, so the last product has none and does not reach the shop.
    // Without it and the one for hero -1, six items are left.
    const ShopProducts shop =
        model->ConvertShopProducts(products, std::vector<ProductRequestResultInfo>(7));

    std::vector<std::string> shelf;
    for (const auto& pack : shop.CurrencyPacks) shelf.push_back(pack->ProductId());
    // Tokens come first, then gold from the smaller payout to the larger, and a pack with both
    // goes last, whatever the order in the reply.
    EXPECT_THAT(shelf, ElementsAre("tokens", "gold100", "gold500", "both"));
    EXPECT_EQ(shop.AllItems.size(), 6u);
    EXPECT_EQ(shop.GorathPacks.at(0)->GorathData, design.goraths[0]);
    // Hero 4 is not offered by the model, yet its pack still has hero data to show.
    EXPECT_EQ(shop.GorathPacks.at(1)->GorathData->referenceName, "New Gorath");
}

TEST(MatchReportTest, TruncatesTheRatingAndReportsNoNegativeHealth) {
    PlayerResult result;
    result.matchmakingRating = 1234.9f;
    result.currentHP = -40;
    result.gameStateType = PlayerResult::GameStateType::Lose;
    const dto::CoreGame::CoreGamePlayerReport report = GameData::ConvertBack(result);
    // The fraction is cut off and not rounded, which would have given 1235; health below zero is
    // reported as 0.
    EXPECT_EQ(report.Rating, 1234);
    EXPECT_EQ(report.RemainingHealthPoints, 0);
    EXPECT_EQ(report.GameState, dto::CoreGame::GameStateType::Lose);
}

}  // namespace
}  // namespace gorath
