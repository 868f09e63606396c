/*
 * Runs the offline economy on a small set of design data and checks what it pays, ranks and
 * remembers. The fixture fills the design object, hands it to the rules and loads a player. The
 * tests then grant rewards or finish matches and read the outcome from the player's reward lists,
 * which a helper turns into short strings. The design object and the player are shared by
 * reference with the rules, so a test can change either directly. Experience, wallet and streaks
 * build up within a test, while the reward lists are emptied before a grant or match.
 */
#include "service/offline/OfflineRules.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/text/Format.h"
#include "platform/country/CountryData.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath {
namespace {

using dto::Common::RewardType;
using dto::CoreGame::GameStateType;
using testing::ElementsAre;
constexpr auto gold = GameCurrencyConstants::Gold;
constexpr auto token = GameCurrencyConstants::Token;

std::shared_ptr<RewardItem> Gold(int amount) {
    return std::make_shared<CurrencyRewardItem>(gold, amount);
}

/// Each container as "box: type amount+bonus, ...".
std::vector<std::string> Texts(const OfflineRules::Containers& containers) {
    std::vector<std::string> texts;
    for (const dto::Common::RewardContainer& container : containers) {
        // A container that no box started has an empty id, so its text begins with the bare colon,
        // as in ": Gold 4". A box without contents still yields an entry, such as "Chest:".
        std::string& text = texts.emplace_back(container.MysteryBoxId + ":");
        for (const dto::Common::Reward& reward : container.Rewards) {
            text += Format(" {0} {1}", reward.RewardType, reward.RewardAmount);
            // A bonus of zero is left out, so an expected text without a plus also asserts that no
            // booster paid.
            if (reward.BonusRewardAmount != 0) text += Format("+{0}", reward.BonusRewardAmount);
        }
    }
    return texts;
}

/// A small economy with round figures.
class OfflineRulesTest : public testing::Test {
protected:
    // The figures are set before TakeDesignData and LoadPlayer, because the player's starting
    // values come from them.
    OfflineRulesTest() {
        // Level 2 starts at 100 experience and level 3 at 300, paying 2 and 3 gold. Past 300, each
        // further 1000 is a paragon level that pays 9 gold.
        meta.LevelsContent = {{{1, 0}, {2, 100, {Gold(2)}}, {3, 300, {Gold(3)}}},
                              {0, 1000, {Gold(9)}}};
        GeneralMetaData& general = meta.generalData;
        general.StartingRatingPoint = 1000;
        general.GoldRewardDamageMultiplier = 0.5f;
        general.GoldRewardHitPointsLeftMultiplier = 2;
        general.WinningBaseExperienceReward = 25;
        general.LoosingBaseExperienceReward = 5;
        general.ExperienceBoosterMultiplier = general.BattlePointBoosterMultiplier = 1.5f;
        general.RatingPointsPerWinAgainstAI = 20;
        general.RatingPointsPerLoseAgainstAI = 12;
        general.TokensRewardPerWin = 2;
        design->settings.StartingArtificialIntelligenceLevel = 0.5f;
        design->settings.ArtificialIntelligenceModifier = 0.125f;
        rules.TakeDesignData(design);
        rules.LoadPlayer();
    }

    // Emptying the reward lists first makes the returned texts show this grant alone. Experience
    // and balances are not reset, so consecutive grants in one test add up.
    std::vector<std::string> Grant(RewardData reward) {
        rules.ResetRewards();
        rules.AddRewards(player.Rewards.Store, {reward});
        return Texts(player.Rewards.Store);
    }

    // The opponent starts with 10 health, so the damage dealt is 10 minus theirHealth, and the
    // default of 0 means full damage. If the match paid nothing, at(0) throws and the test fails
    // instead of reading past the end.
    std::string Finish(GameStateType outcome, int ownHealth = 0, int theirHealth = 0) {
        rules.ResetRewards();
        rules.FinishMatch({.GameState = outcome, .RemainingHealthPoints = ownHealth},
                          {.RemainingHealthPoints = theirHealth, .StartingHealthPoints = 10});
        return Texts(player.Rewards.CoreGame).at(0);
    }

    // The order of these members matters: meta refers into design and player refers into rules, so
    // each owner has to be constructed before its reference.
    std::shared_ptr<StaticGameData> design = std::make_shared<StaticGameData>();
    MetaGameData& meta = design->metaGameSettings;
    // The fixed seed makes the random draws the same on every run.
    OfflineRules rules{1};
    dto::Common::PlayerResponse& player = rules.player;
};

TEST_F(OfflineRulesTest, ExperienceClimbsTheTrackAndSpillsIntoParagonLevels) {
    // From 50, the track has room for 250 up to its end at 300, and the other 400 of the 650
    // become paragon experience. Levels 2 and 3 are both passed and pay in a container each.
    player.Experience = 50;
    EXPECT_THAT(Grant({.type = RewardType::Experience, .amount = 650}),
                ElementsAre(": Experience 250 ParagonExperience 400"));
    EXPECT_THAT(Texts(player.Rewards.LevelUp), ElementsAre(": Gold 2", ": Gold 3"));

    // The track is full, so all 2500 go to paragon experience: 400 + 2500 = 2900 passes 1000 and
    // 2000. The two payments share one container.
    EXPECT_THAT(Grant({.type = RewardType::Experience, .amount = 2500}),
                ElementsAre(": ParagonExperience 2500"));
    EXPECT_THAT(Texts(player.Rewards.LevelUp), ElementsAre(": Gold 9 Gold 9"));
    EXPECT_EQ(player.Experience, 300);
    // 2 + 3 from the levels and 9 + 9 from the paragon levels make 23.
    EXPECT_EQ(rules.Balance(gold), 23);
}

TEST_F(OfflineRulesTest, ALevelThatPaysExperienceIsCreditedOnce) {
    meta.LevelsContent.levelUps[1].rewards.push_back(
        std::make_shared<XPRewardItem>(ExperienceType::Normal, 50));
    rules.TakeDesignData(design);
    player.Experience = 50;
    // 50 + 60 = 110 passes level 2 at 100, whose reward adds 50 more and ends at 160. Counting
    // that reward twice would give 210, and paying the level again would show in the gold.
    EXPECT_THAT(Grant({.type = RewardType::Experience, .amount = 60}),
                ElementsAre(": Experience 60"));
    EXPECT_THAT(Texts(player.Rewards.LevelUp), ElementsAre(": Gold 2 Experience 50"));
    EXPECT_EQ(player.Experience, 160);
    EXPECT_EQ(rules.Balance(gold), 2);
}

TEST_F(OfflineRulesTest, NewDesignDataResetsTheStartingValuesAndKeepsTheAncients) {
    meta.ancientProperties.ancientProperties[23].startLevel = 1;
    rules.TakeDesignData(design);
    // These three values differ from what the design data sets, so the second TakeDesignData shows
    // which of them it overwrites and which it leaves as earned.
    player.AncientUnits.at(23).AncientTokens = 7;
    player.Rating = 1300;
    player.ArtificialIntelligenceLevel = 0.9f;

    rules.TakeDesignData(design);
    EXPECT_EQ(player.Rating, 1000);
    EXPECT_EQ(player.ArtificialIntelligenceLevel, 0.5f);
    EXPECT_EQ(player.AncientUnits.at(23).AncientTokens, 7);
    EXPECT_EQ(player.AncientUnits.at(23).UpgradeLevel, 1);
}

TEST_F(OfflineRulesTest, BoxesNestAndDrawBelowTheirMaximum) {
    const auto inner = std::make_shared<AncientBoxRewardItem>();
    inner->AncientBoxId = "Empty";
    // The two numbers after a reward are its lowest amount and an upper bound that is not reached,
    // so 2 and 5 give 2, 3 or 4. Equal bounds still give one inner box, and bounds the wrong way
    // round, 5 and 2, give nothing.
    meta.AncientBoxesSettings.settings = {
        {.ID = "Outer",
         .Categories = {{.Bundles = {{.Rewards = {{inner, 1, 1}, {Gold(0), 2, 5}}}}}}},
        {.ID = "Empty", .Categories = {{.Bundles = {{.Rewards = {{Gold(0), 5, 2}}}}}}}};

    std::set<std::string> seen;
    // Sixty draws make it very unlikely that one of the three amounts never comes up. The set then
    // shows that all appear and that 5 does not.
    for (int i = 0; i < 60; ++i) {
        const auto texts = Grant({.type = RewardType::MysteryBox, .AncientBoxId = "Outer"});
        ASSERT_THAT(texts, ElementsAre(testing::_, "Empty:"));
        seen.insert(texts.front());
    }
    EXPECT_THAT(seen, ElementsAre("Outer: Gold 2", "Outer: Gold 3", "Outer: Gold 4"));
}

TEST_F(OfflineRulesTest, MatchRewardsGoIntoContainersThatEachBoxStarts) {
    using Rewards = std::vector<dto::Common::Reward>;
    const dto::Common::Reward box{.RewardType = RewardType::MysteryBox, .MysteryBoxId = "Chest"};
    const dto::Common::Reward xp{.RewardType = RewardType::Experience, .RewardAmount = 10};
    const dto::Common::Reward coins{.RewardType = RewardType::Gold, .RewardAmount = 4};
    struct Case {
        Rewards rewards;
        std::vector<std::string> containers;
    };
    // Rewards ahead of the first box go into a container without an id, and each box opens a new
    // one, even when nothing follows it.
    for (const Case& c : std::vector<Case>{
             {{}, {}},
             {{coins, xp, xp}, {": Gold 4 Experience 10 Experience 10"}},
             {{box, coins}, {"Chest: Gold 4"}},
             {{coins, box, xp, box}, {": Gold 4", "Chest: Experience 10", "Chest:"}}}) {
        rules.ResetRewards();
        // Starting from zero each time keeps the cases apart: the last one holds a single
        // experience reward, hence the 10 checked after the loop.
        player.Experience = 0;
        rules.AddRewardsCore(c.rewards);
        EXPECT_EQ(Texts(player.Rewards.CoreGame), c.containers) << c.containers.size();
    }
    EXPECT_EQ(player.Experience, 10);
}

TEST_F(OfflineRulesTest, AMatchPaysByItsOutcome) {
    // Full damage gives 10 × 0.5 = 5 gold and the one health point left gives 2. With the flat 10
    // that every outcome here includes, that is 17.
    EXPECT_EQ(Finish(GameStateType::Win, 1),
              ": Experience 25 BattlePoint 1 Gold 17 Token 2 RatingPoints 20");
    // One win adds the modifier: 0.5 + 0.125 = 0.625. Both are exact binary fractions, so the
    // floats can be compared for equality.
    EXPECT_EQ(player.ArtificialIntelligenceLevel, 0.625f);
    Finish(GameStateType::Win);
    Finish(GameStateType::Win);

    // The multiplier of 1.5 adds half of the base, with the fraction dropped: 12.5 becomes 12 for
    // experience and 1.5 becomes 1 for battle points. One boosted game is granted, and the later
    // loss shows no bonus.
    player.GamesWithExperienceBooster = player.GamesWithBattlePointBooster = 1;
    EXPECT_EQ(Finish(GameStateType::Win),
              ": Experience 25+12 BattlePoint 3+1 Gold 15 Token 2 RatingPoints 20");
    EXPECT_EQ(player.CurrentWinStreak, 4);

    // Halves round to the even neighbour.
    EXPECT_EQ(Finish(GameStateType::Surrender, 0, 9),
              ": Experience 0 BattlePoint 0 Gold 10 Token 0 RatingPoints 0");
    // Surrendering costs no rating, unlike the loss that follows.
    EXPECT_EQ(player.ArtificialIntelligenceLevel, 0.625f);
    // A damage of 3 gives 1.5 gold, rounded to 2, where the surrender's 0.5 became 0.
    EXPECT_EQ(Finish(GameStateType::Lose, 0, 7),
              ": Experience 5 BattlePoint 0 Gold 12 Token 0 RatingPoints -12");
    EXPECT_EQ(player.ArtificialIntelligenceLevel, 0);
    // Four wins and one loss: 1000 + 4 × 20 - 12 = 1068.
    EXPECT_EQ(player.Rating, 1068);
}

TEST_F(OfflineRulesTest, WinsBringAnIslandsPriceDownToNothing) {
    const auto hero = design->goraths.emplace_back(std::make_shared<GorathData>());
    // Wins count towards the selected hero, so the design entry has to carry that id. It is added
    // without another TakeDesignData, which works because the rules hold this same design object.
    hero->ID = player.GorathSelected;
    hero->skins.emplace_back(std::make_shared<GorathSkinData>())->islandMastery = {3,
                                                                                   {{token, 10}}};

    std::vector<int> prices;
    for (int i = 0; i < 4; ++i) {
        Finish(GameStateType::Win);
        prices.push_back(player.Goraths[hero->ID].Skins[0].TokensToUnlockMastery);
    }
    // Three wins pay off the price of 10 in equal parts, rounded up: two thirds left is 7, one
    // third is 4, then 0. A fourth win keeps it at 0 instead of going negative.
    EXPECT_THAT(prices, ElementsAre(7, 4, 0, 0));
}

TEST_F(OfflineRulesTest, AnUpgradeMustBeUnlockedAndCostsThePriceOfTheTierHeld) {
    meta.UpgradeablesProperties[UpgradeablesConstants::Mana].prices = {{0, {{gold, 7}}},
                                                                       {1, {{gold, 100}}}};
    Grant({.type = RewardType::ManaUpgradeUnlock, .amount = 3});
    // The first call charges 7, the price at tier 0, and takes the empty wallet to -7. The second
    // changes nothing, as a charge of 100 would show in the balance.
    for (int i = 0; i < 2; ++i) rules.Upgrade(UpgradeablesConstants::Mana, gold);
    EXPECT_EQ(player.CurrentUpgradeLevels[dto::Common::UpgradeType::Mana], 1);
    EXPECT_EQ(rules.Balance(gold), -7);
}

TEST_F(OfflineRulesTest, ThePlayerWinsTournamentTiesAndIsPaidByRank) {
    std::vector<int> ranks;
    for (auto& entry : player.Tournament->Participants) entry.BattlePoints = 5;
    player.Tournament->Participants.front().BattlePoints = 9;
    // This brings the player level with the 13 rivals on 5 points, behind the one on 9. Winning
    // the tie gives second place.
    Grant({.type = RewardType::BattlePoint, .amount = 5});
    for (const auto& entry : player.Tournament->Participants) ranks.push_back(entry.Rank);
    // Ranks are bands, not places: the first three of the 15 places have their own, the next seven
    // share rank 3 and the last five rank 4.
    EXPECT_THAT(ranks, ElementsAre(0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4));

    meta.TournamentRanks = {{.rewards = {Gold(50)}}, {.rewards = {Gold(30)}}};
    // A finish in the past makes the next LoadPlayer close the tournament. Rank 1 is the second
    // entry of the table, so it pays 30, and the battle points start again at 0.
    player.Tournament->Finish = DateTime::MinValue;
    rules.LoadPlayer();
    EXPECT_THAT(Texts(player.Rewards.Tournament), ElementsAre(": TournamentRank 1 Gold 30"));
    EXPECT_EQ(player.BattlePoints, 0);
}

TEST_F(OfflineRulesTest, FriendsTakeTheMadeUpPlacesOfATournamentOnceEach) {
    rules.UpdateFacebookFriends({"a", "b", "c"});
    std::set<std::string> used;
    for (int i = 0; i < 20; ++i) {
        // With no tournament present, UpdateName makes a new one, so each round draws its
        // participants afresh.
        player.Tournament.reset();
        rules.UpdateName("Ada");
        std::vector<std::string> ids;
        for (const auto& entry : player.Tournament->Participants) {
            if (entry.TournamentParticipantType == dto::Common::TournamentParticipantType::Friend)
                ids.push_back(entry.FacebookId);
            else
                EXPECT_EQ(entry.FacebookId, "");
        }
        // adjacent_find compares neighbours, so a friend used twice is found only once the ids are
        // sorted.
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
        used.insert(ids.begin(), ids.end());
    }
    EXPECT_THAT(used, ElementsAre("a", "b", "c"));
}

// A seed gives the same rivals only while each draws in the same order.
TEST_F(OfflineRulesTest, MadeUpPlayersDrawLevelsFirstThenTheirOtherFigures) {
    // Three rows of levels: a level is drawn below 4, and 3 is the last row with one paragon.
    const auto experienceOf = [](int level) { return std::array{0, 100, 300, 300}[level]; };
    const auto paragonsOf = [](int level) { return level == 3 ? 1000 : 0; };

    // The copy continues from the same state as the generator in use. Any draw between this line
    // and the making of the tournament would shift all the figures that follow.
    RandomGenerator replay = rules.random;
    player.Tournament.reset();
    rules.UpdateName("Ada");
    std::vector<std::string> expected, made;
    // The 15 places less the player leave 14 rivals. Swapping two of these draws changes the
    // result even if their ranges stay the same.
    for (int i = 0; i < 14; ++i) {
        const int level = replay.Range(0, 4);
        const int points = replay.Range(0, 10);
        const std::string name = "Player " + std::to_string(replay.Range(0, 10000));
        const int rating = replay.Range(500, 2000);
        expected.push_back(Format("{0} {1} {2} {3} {4}", name, points, rating, experienceOf(level),
                                  paragonsOf(level)));
    }
    for (const dto::Common::TournamentParticipant& entry : player.Tournament->Participants) {
        if (entry.TournamentParticipantType == dto::Common::TournamentParticipantType::ActivePlayer)
            continue;
        made.push_back(Format("{0} {1} {2} {3} {4}", entry.Name, entry.BattlePoints, entry.Rating,
                              entry.Experience, entry.ParagonExperience));
    }
    EXPECT_THAT(made, testing::UnorderedElementsAreArray(expected));

    // The worldwide board draws each rival's country too.
    const auto& countries = CountryData::getListOfCountries();
    // The tournament has moved the generator on, so the copy is taken again. Emptying the board
    // makes UpdateName fill it anew.
    replay = rules.random;
    rules.globalLeaderBoard = {};
    rules.UpdateName("Ada");
    expected.clear();
    made.clear();
    for (int i = 0; i < 200; ++i) {
        const int level = replay.Range(0, 4);
        const std::string name = "Player " + std::to_string(replay.Range(0, 10000));
        const std::string& country =
            countries[replay.Range(0, static_cast<int>(countries.size()))].countryCode;
        const int rating = replay.Range(500, 2000);
        expected.push_back(Format("{0} {1} {2} {3} {4}", name, country, rating, experienceOf(level),
                                  paragonsOf(level)));
    }
    for (const dto::Player::LeaderboardPlayerResponse& entry :
         rules.globalLeaderBoard.ToResponse().Leaderboard) {
        made.push_back(Format("{0} {1} {2} {3} {4}", entry.Name, entry.Country, entry.RatingPoints,
                              entry.Experience, entry.ParagonExperience));
    }
    // The answer leaves out the last place; the player is among the rest.
    EXPECT_EQ(made.size(), 200u);
    // The place left out may belong to a rival, so the made entries are looked up among the
    // expected ones instead of being matched one to one.
    for (const std::string& entry : made) {
        if (entry.starts_with("Ada ")) continue;
        EXPECT_THAT(expected, testing::Contains(entry));
    }
}

TEST_F(OfflineRulesTest, LeaderBoardsAreRankedOnceThePlayersRatingMoves) {
    // A rank of -1 means that the board has not been ranked yet.
    EXPECT_EQ(rules.localLeaderBoard.ToResponse().Player.Rank, -1);
    Finish(GameStateType::Win);
    Finish(GameStateType::Lose);
    const dto::Player::LeaderboardResponse board = rules.localLeaderBoard.ToResponse();
    EXPECT_TRUE(std::ranges::is_sorted(board.Leaderboard, std::greater(),
                                       &dto::Player::LeaderboardPlayerResponse::RatingPoints));
    // The rank counts from zero and doubles as the index into the list.
    EXPECT_EQ(board.Leaderboard.at(board.Player.Rank).Name, player.Name);
    EXPECT_EQ(board.Player.RatingPoints, 1008);
}

TEST_F(OfflineRulesTest, TheDailyChallengePaysOnceWithBonusAndMultiplier) {
    meta.dailyChallengeReward = {5, 1.5f, {Gold(10)}};
    rules.UpdateName("Ada");
    // No match has been won yet, so this claim must not use up the reward. Finish empties the
    // reward lists, so what is checked below comes from the claims after the win.
    rules.ClaimDailyChallengeReward(true);
    Finish(GameStateType::Win);
    for (int i = 0; i < 2; ++i) rules.ClaimDailyChallengeReward(true);
    // The bonus is added before the multiplier: (10 + 5) × 1.5 = 22.5, paid as 22. The second
    // claim adds no container.
    EXPECT_THAT(Texts(player.Rewards.DailyChallenge), ElementsAre(": Gold 22"));
}

}  // namespace
}  // namespace gorath
