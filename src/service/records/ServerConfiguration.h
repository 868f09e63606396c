/*
 * Holds plain data for prices, rewards, ratings, tutorial, computer opponents and mystery boxes.
 * ServerConfiguration gathers the smaller structs by value, so each of them has to be complete
 * above it. AllSettingsResponse and UpdateGameSettingsRequest then carry that whole tree next to
 * the client's settings. A static Describe in each struct lists its fields for reflection. Numbers
 * start at zero, so a fresh record never holds indeterminate values.
 */
#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "base/time/TimeSpan.h"
#include "service/records/Rewards.h"
#include "service/records/WireEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace gorath::dto::Admin {

using Common::ConsumableType;
using Common::CurrencyType;
using Common::Reward;
using Common::RewardType;
using Common::UpgradeType;

// The service's own settings, as its administrators read and replace them. They are part of the
// protocol, but the game never sends or receives them.

using Prices = OrderedMap<CurrencyType, int>;

struct Bundle {
    static void Describe(Fields<Bundle>& fields);

    Prices Cost;
    OrderedMap<ConsumableType, int> Consumables;
};

// What things cost, by kind of goods. Each price is itself a map by currency, so one article can
// have a price in Gold, in Token or in both.
struct CostsSettings {
    static void Describe(Fields<CostsSettings>& fields);

    OrderedMap<ConsumableType, Prices> Consumables;
    OrderedMap<int, Bundle> ConsumableBundles;
    OrderedMap<int, Prices> Goraths;
    OrderedMap<int, Prices> Skins;
    OrderedMap<std::string, Prices> MysteryBoxes;
    // Two keys lead to a price: first the upgrade, then a number within that upgrade. The inner
    // map may skip numbers, so look a number up before relying on it.
    OrderedMap<UpgradeType, OrderedMap<int, Prices>> Upgrades;
};

struct DailyChallengeRewardSettings {
    static void Describe(Fields<DailyChallengeRewardSettings>& fields);

    std::vector<Reward> Rewards;
    // Starts at 0, not at the neutral 1, so a record built by hand has to set it or any product
    // with it is zero.
    double VideoWatchedMultiplier = 0;
};

struct TournamentRewardSettings {
    static void Describe(Fields<TournamentRewardSettings>& fields);

    int Tier = 0;
    int Gold = 0;
    int SkinTokens = 0;
};

struct TutorialSettings {
    static void Describe(Fields<TutorialSettings>& fields);

    int WinsNeededToCompleteTutorial = 0;
    int WinsNeededToUnlockDailyChallenge = 0;
    int RatingPointsLostPerMatch = 0;
    int MinimumRating = 0;
    std::vector<std::string> TipsInTutorial;
};

// Pairs one rating with one AI level. ArtificialIntelligenceSettings holds three such pairs, for a
// minimum, a middle and a maximum rating.
struct AIMappingPoint {
    static void Describe(Fields<AIMappingPoint>& fields);

    int Rating = 0;
    double AILevel = 0;
};

struct ArtificialIntelligenceSettings {
    static void Describe(Fields<ArtificialIntelligenceSettings>& fields);

    double StartingArtificialIntelligenceLevel = 0;
    double ArtificialIntelligenceModifier = 0;
    int RatingPointsPerWinAgainstAI = 0;
    int RatingPointsPerLoseAgainstAI = 0;
    AIMappingPoint MappingAIMinimumRating;
    AIMappingPoint MappingAIMiddlePointRating;
    AIMappingPoint MappingAIMaximumRating;
};

struct VideoAdSettings {
    static void Describe(Fields<VideoAdSettings>& fields);

    std::vector<Reward> Rewards;
};

struct ParagonSettings {
    static void Describe(Fields<ParagonSettings>& fields);

    int ParagonExperienceNeededPerLevel = 0;
    std::vector<Reward> ParagonLevelUpRewards;
};

struct AncientUnitUpgradeCost {
    static void Describe(Fields<AncientUnitUpgradeCost>& fields);

    int AncientTokenPrice = 0;
    int AditionalGoldPrice = 0;
};

struct AncientUnitSettings {
    static void Describe(Fields<AncientUnitSettings>& fields);

    int StartingLevel = 0;
    OrderedMap<int, AncientUnitUpgradeCost> Upgrades;
};

struct SkinData {
    static void Describe(Fields<SkinData>& fields);

    int MatchesToUnlockMastery = 0;
    int TokensToUnlockMastery = 0;
};

struct GorathData {
    static void Describe(Fields<GorathData>& fields);

    int DefaultSkinId = 0;
    OrderedMap<int, SkinData> Skins;
};

struct MysteryBoxReward {
    static void Describe(Fields<MysteryBoxReward>& fields);

    // The type is written with its namespace because the member takes the same name within this
    // struct. Its initial value is 0, which matches no enumerator, since RewardType starts at 1.
    dto::Common::RewardType RewardType{};
    // Optional, so that a reward without a unit stays distinct from one whose unit has the id 0.
    std::optional<int> AncientUnitId;
    std::string MysteryBoxId;
    int MinimumAmount = 0;
    int MaximumAmount = 0;
};

struct MysteryBoxBundle {
    static void Describe(Fields<MysteryBoxBundle>& fields);

    // Weights stand at two levels, here on a bundle and again on the category that contains it.
    // The rewards inside a bundle have none.
    int Weight = 0;
    std::vector<MysteryBoxReward> Rewards;
};

struct MysteryBoxCategory {
    static void Describe(Fields<MysteryBoxCategory>& fields);

    int Weight = 0;
    std::vector<MysteryBoxBundle> Bundles;
};

struct MysteryBoxSettings {
    static void Describe(Fields<MysteryBoxSettings>& fields);

    OrderedMap<std::string, MysteryBoxCategory> Categories;
};

struct ServerConfiguration {
    static void Describe(Fields<ServerConfiguration>& fields);

    CostsSettings Costs;
    TimeSpan CoreGameTimeout;
    // A plain list, so an entry's position is its only link to a level. Inserting one in the
    // middle shifts all those after it, whereas LevelUpRewards below names its keys outright.
    std::vector<int> ExperienceNeededForLevels;
    OrderedMap<int, std::vector<Reward>> LevelUpRewards;
    double GoldRewardBase = 0;
    double GoldRewardDamageMultiplier = 0;
    double GoldRewardHitPointsLeftMultiplier = 0;
    int WinningBaseExperienceReward = 0;
    int LoosingBaseExperienceReward = 0;
    int TokensRewardPerWin = 0;
    int InitialManaCharges = 0;
    int InitialPowerCharges = 0;
    DailyChallengeRewardSettings DailyChallengeReward;
    int DeselectSpellLimit = 0;
    int DeselectUnitLimit = 0;
    OrderedMap<int, AncientUnitSettings> AncientUnits;
    TimeSpan RandomTournamentStartModfierForLastWin;
    TimeSpan RandomTournamentGracePeriod;
    double TournamentParticipantScope = 0;
    OrderedMap<std::string, std::vector<Reward>> OneTimeClaimables;
    std::vector<TournamentRewardSettings> TournamentRewards;
    OrderedMap<int, GorathData> Goraths;
    TimeSpan AverageBattlePointsDecayStartOffset;
    double ExperienceBoosterMultiplier = 0;
    double BattlePointBoosterMultiplier = 0;
    int RatingCalculationConstantT = 0;
    int RatingCalculationConstantG = 0;
    TutorialSettings Tutorial;
    int MaximumBattlePointBonus = 0;
    ArtificialIntelligenceSettings ArtificialIntelligence;
    OrderedMap<int, dto::Admin::VideoAdSettings> VideoAdSettings;
    ParagonSettings Paragon;
    int StartingRatingPoints = 0;
    int MinimumNameLenght = 0;
    int MaximumNameLenght = 0;
    int RatingPointPenaltyPerDisconnection = 0;
    // The outer string picks a MysteryBoxSettings, whose own string keys pick a category, which
    // leads to bundles and then to rewards.
    OrderedMap<std::string, dto::Admin::MysteryBoxSettings> MysteryBoxSettings;
};

struct AllSettingsResponse {
    static void Describe(Fields<AllSettingsResponse>& fields);

    ServerConfiguration ServerSettings;
    // One string that is carried whole; its contents have no structure on this side.
    std::string ClientSettings;
};

// Carries a full configuration and not a list of changes. Nothing marks a member as untouched, so
// a number left at 0 looks the same as one meant to be 0. Start from the current settings when
// changing a single value.
struct UpdateGameSettingsRequest {
    static void Describe(Fields<UpdateGameSettingsRequest>& fields);

    dto::Admin::ServerConfiguration ServerConfiguration;
    std::string ClientSettings;
};

}  // namespace gorath::dto::Admin
