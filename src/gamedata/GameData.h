#pragma once

#include "base/OrderedMap.h"
#include "base/SharedMember.h"
#include "base/math/Vector2.h"
#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/stats/DestructibleStatTypeEnumProperties.h"
#include "gamedata/AbTests.h"
#include "gamedata/StaticGameData.h"
#include "gamedata/heroes/Gorath.h"
#include "gamedata/meta/AncientBoxProperty.h"
#include "gamedata/meta/AncientBoxes.h"
#include "gamedata/meta/CelebrationProperty.h"
#include "gamedata/meta/Claimables.h"
#include "gamedata/meta/EnumProperties.h"
#include "gamedata/meta/GameplayTips.h"
#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/MetaConstants.h"
#include "gamedata/meta/MetaGameData.h"
#include "gamedata/meta/PostTutorialMatches.h"
#include "gamedata/meta/ProfanityList.h"
#include "gamedata/meta/RewardData.h"
#include "gamedata/meta/TournamentRank.h"
#include "gamedata/shop/BundlePacks.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/units/AncientUnit.h"
#include "gamedata/units/UnitData.h"
#include "service/rewards/RewardItem.h"
#include "tutorial/records/TutorialMatchData.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

struct AI;
struct LeaderBoard;
struct LocalPlayer;
class PlayerResult;
struct Product;
struct ProductRequestResultInfo;
struct Rewards;
struct ShopProducts;
struct Tournament;

namespace dto::Common {
struct PlayerResponse;
struct Tournament;
}  // namespace dto::Common
namespace dto::CoreGame {
struct CoreGamePlayerReport;
}  // namespace dto::CoreGame
namespace dto::Player {
struct FakePlayerResponse;
struct LeaderboardResponse;
}  // namespace dto::Player

/// The menus' view of the design data, with the level arithmetic and the conversions between the
/// service's records and the client's models.
///
/// Heroes, orbs, skills, bundles and reward items are the design data's own objects, and so are the
/// lists and records taken from its meta-game settings.
class GameData {
public:
    /// Builds the model, and completes the design data's reward items with the records they name:
    /// the documents name boxes and ancient units by id alone, and a box reward of the level
    /// track or a gift would otherwise be shown without its kind. Touches nothing else, so a
    /// worker may run it; for the same reason the model keeps its own reduced profanity list
    /// rather than reducing the design data's. Null gives an empty model.
    static std::shared_ptr<GameData> Convert(std::shared_ptr<StaticGameData> staticGameData,
                                             const AbPercentages& abTests = {});

    /// The model in which reward items and `GorathExtensions::Properties` look things up: the one
    /// that the application root holds, and an empty one until it has any. Main thread only.
    static const std::shared_ptr<GameData>& current();
    static void SetCurrent(std::shared_ptr<GameData> gameData);

    /// Put the orbs that the tutorial hands out first, in the order in which it does.
    static void SortUnitsBasedOnTutorial(
        std::vector<std::shared_ptr<UnitData>>& units,
        const std::vector<std::shared_ptr<TutorialMatchData>>& matches);
    static void SortSpellsBasedOnTutorial(
        std::vector<std::shared_ptr<SpellData>>& spells,
        const std::vector<std::shared_ptr<TutorialMatchData>>& matches);

    GameData();

    /// Null when there is no such playable hero, ancient unit or box.
    std::shared_ptr<Gorath> FindGorath(int gorathID) const;
    std::shared_ptr<AncientUnit> FindAncientUnit(int unitID) const;
    const AncientBoxProperty* FindBoxProperty(const std::string& boxID) const;

    int UpgradeEffectiveValue(UpgradeablesConstants kind, int upgradeTier) const;
    /// A time outside the hours for notifications becomes the end of those hours on the same day.
    DateTime GenerateNotificationTimeBasedonBounds(DateTime date) const;

    // Levels

    LevelUpData GetLevelFromXp(ExperienceType type, int xp) const;
    PlayerLevels GetLevelsFromXp(int experience, int paragonExperience) const;
    bool HasReachedMaxNormalLevels(const PlayerLevels& levels) const;
    /// The player's record on the track that they are climbing now.
    const LevelUpData& GetCurrentLevel(const PlayerLevels& levels) const;
    /// The level that the player has reached, and the next.
    LevelUpData GetLowerBoundLevel(const PlayerLevels& levels) const;
    LevelUpData GetUpperBoundLevel(const PlayerLevels& levels) const;
    /// From 0 up to, but never, 1.
    float GetCurrentlevelProgress(const PlayerLevels& levels) const;
    /// Advances `levels` by each positive payout and tells how the level bar moves for it: from x
    /// to y, where each whole number passed is a level gained.
    std::vector<Vector2> GenerateLevelUpProgressSequences(PlayerLevels& levels,
                                                          const std::vector<int>& payouts) const;

    // The service's records. A missing record gives a default model.

    /// Also shows the level track's upgrade rewards in the colours of the selected hero.
    std::shared_ptr<LocalPlayer> Convert(const dto::Common::PlayerResponse* player) const;
    LeaderBoard Convert(const dto::Player::LeaderboardResponse* response) const;
    Tournament Convert(const dto::Common::Tournament* tournament,
                       const dto::Common::PlayerResponse& yourPlayer) const;
    static AI ConvertAi(const dto::Player::FakePlayerResponse* ai);
    static dto::CoreGame::CoreGamePlayerReport ConvertBack(const PlayerResult& playerResult);
    /// Pairs the two lists by position.
    ShopProducts ConvertShopProducts(
        const std::vector<Product>& products,
        const std::vector<ProductRequestResultInfo>& productInfos) const;

    // Rewards

    /// The rewards of a reply, as items that know the design records they refer to.
    Rewards DecorateRewards(const dto::Common::PlayerResponse& player) const;
    static std::shared_ptr<RewardItem> ConvertRewardFromServerSettings(const RewardData& reward);
    static RewardData ConvertRewardToServerSettings(const RewardItem& item);
    static std::vector<RewardData> ConvertRewardsToServerSettings(const RewardItems& items);

    // The members taken from the meta-game settings are those very objects, shared with the
    // installed design data; assigning one gives the model a list of its own.
    SharedMember<std::vector<LevelUpData>> Levels;
    SharedMember<LevelUpData> Paragons;
    /// The playable heroes.
    std::vector<std::shared_ptr<Gorath>> Goraths;
    std::vector<std::shared_ptr<AncientUnit>> AncientsUnits;
    std::vector<std::shared_ptr<UnitData>> AllUnits;
    std::vector<std::shared_ptr<SkillPointGroupData>> Skills;
    SharedMember<std::vector<GameplayTips>> GameTips;
    SharedMember<std::vector<AncientBoxProperty>> AncientBoxesProperties;
    SharedMember<std::vector<std::shared_ptr<MysteryBoxShopBundle>>> AncientBundles;
    SharedMember<AncientBoxes> AncientBoxesSettings;
    SharedMember<std::vector<TournamentRank>> TournamentRanks;
    SharedMember<DailyChallengeRewardData> DailyChallengeReward;
    SharedMember<std::vector<std::shared_ptr<PurchasebleBundlePack>>> ConsumableBundles;
    SharedMember<std::vector<std::shared_ptr<VideoBundlePack>>> VideoBundles;
    std::shared_ptr<VideoBundlePack> FrontScreenVideoBundle = std::make_shared<VideoBundlePack>();
    SharedMember<OrderedMap<std::string, CelebrationProperty>> CelebrationProperties;
    SharedMember<PostTutorialMatches> PostMatches;
    OrderedMap<std::string, int> abPercentages;
    int WinsNeededToCompleteTutorial = 0;
    TimeSpan DailyChallengeReminderUTCTime;
    TimeSpan TimeUntilTournamentFinishedReminder;
    TimeSpan TournamentRefreshTime;
    Vector2 MinMaxRenameCharacters;
    int DESELECTED_UNIT_LIMIT = 0;
    int DESELECTED_SPELL_LIMIT = 0;
    /// These four tables have an entry for every kind, whatever the design data leaves out, so they
    /// are the model's own: a kind that a document omits would otherwise have no entry to look up.
    OrderedMap<GameCurrencyConstants, gorath::GameCurrencyEnumProperties>
        GameCurrencyEnumProperties;
    OrderedMap<ConsumableConstants, ConsumableConstantsProperties> ConsumablesEnumProperties;
    OrderedMap<UpgradeablesConstants, UpgradeablesConstantsProperties> UpgradablesEnumProperties;
    OrderedMap<DestructibleStatType, gorath::DestructibleStatTypeEnumProperties>
        DestructibleStatTypeEnumProperties;
    ProfanityList Profanity;

private:
    void TakeProperties(const MetaGameData& meta);
    void TakeMetaSettings(const std::shared_ptr<StaticGameData>& data);
    void HandSkillRowsToRewards() const;
    void CompleteReward(RewardItem& reward) const;

    TimeSpan NotificationTimeLowerBound;
    TimeSpan NotificationTimeUpperBound;
};

}  // namespace gorath
