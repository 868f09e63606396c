#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "engine/scene/Random.h"
#include "gamedata/StaticGameData.h"
#include "gamedata/meta/RewardData.h"
#include "platform/purchases/Product.h"
#include "service/model/AI.h"
#include "service/offline/OfflineLeaderBoard.h"
#include "service/records/CoreGameRequests.h"
#include "service/records/PlayerResponse.h"

namespace gorath {

/// All that the offline service knows, and the rules of economy and progression that change it.
///
/// A plain value that touches nothing of the engine: a call works on a copy, which is kept only if
/// no rule throws, as one does for an id that does not exist. Prices are charged unchecked.
class OfflineRules {
public:
    using Currency = GameCurrencyConstants;
    using Containers = std::vector<dto::Common::RewardContainer>;

    /// A row of the level track, and the experience total at which it is reached.
    struct LevelUp {
        int Level = 0;
        int ExperienceNeeded = 0;
    };

    /// The unlock notices that a player has seen by the end of the tutorial.
    static std::vector<std::string> TipsOfTheTutorial();

    /// The first player is past the tutorial.
    explicit OfflineRules(std::uint64_t seed);

    // The player
    void TakeDesignData(std::shared_ptr<StaticGameData> designData);
    /// Starts over with a player who has yet to play the tutorial.
    void StartOver();
    void LoadPlayer();
    /// Each reply carries only what its own call has granted.
    void ResetRewards() { player.Rewards = {}; }
    /// Runs `rule` for the request of that name unless it has run for it before, when the reply
    /// carries again what the first one granted, and nothing changes: a request that is repeated
    /// because its answer went missing is not applied twice.
    void ApplyOnce(const std::string& requestId, const std::function<void(OfflineRules&)>& rule);
    void UpdateName(const std::string& name);
    void ClaimOneTime(const std::string& code);
    int tutorialLength() const { return static_cast<int>(staticGameData->tutorialMatches.size()); }
    bool isInTutorial() const { return player.TutorialStep < tutorialLength(); }

    // Rewards
    /// Credits rewards of the design data, and records them in `containers`.
    void AddRewards(Containers& containers, const std::vector<RewardData>& rewards);
    void AddRewards(Containers& containers, const RewardItems& items);

    // Matches
    AI DrawOpponent();
    /// A match that was started blocks the next until it finishes or times out.
    bool isMatchUnderWay() const;
    void StartMatch(int ancientUnitId);
    void UseConsumable(ConsumableConstants consumable);
    void FinishMatch(const dto::CoreGame::CoreGamePlayerReport& local,
                     const dto::CoreGame::CoreGamePlayerReport& remote);
    void DoubleUp();

    // Purchases
    void PurchaseGorath(int gorathId, Currency currency);
    void PurchaseOutfit(int gorathId, int skinId, Currency currency);
    void PurchaseIsland(int gorathId, int skinId, Currency currency);
    void PurchaseBundle(int position, Currency currency);
    void PurchaseCharges(ConsumableConstants kind, int amount, Currency currency);
    void PurchaseAncientBox(const std::string& productId, Currency currency);
    void PurchaseAncientUpgrade(int ancientId);
    void Upgrade(UpgradeablesConstants upgrade, Currency currency);
    void WatchVideoBundle(int bundleId);
    /// Pays out a store product once per transaction id; false, changing nothing, when the id is
    /// empty or was credited before.
    bool CreditStorePurchase(const Product& product, const std::string& transactionId);
    int& Balance(Currency currency);

    // Choices. The first two pass over what the player does not own.
    void SelectGorath(int gorathId);
    void SelectOutfits(const OrderedMap<int, int>& selections);
    void SelectSkills(int gorathId, const std::vector<int>& selections);
    void Deselect(int gorathId, const std::set<int>& units, const std::set<int>& spells);

    // Competitions
    /// Starts a new challenge if the last has ended.
    void GenerateDailyChallenge();
    void ClaimDailyChallengeReward(bool withVideo);
    void UpdateFacebookFriends(std::vector<std::string> ids);

    /// The service's time: the machine's, moved on by `clockAhead`.
    DateTime Now() const { return DateTime::Now() + clockAhead; }

    dto::Common::PlayerResponse player;
    /// How far the service's clock runs ahead of the machine's, so that a developer can see a
    /// tournament or a daily challenge end without waiting for it.
    TimeSpan clockAhead{};
    /// Empty until `TakeDesignData`.
    std::shared_ptr<StaticGameData> staticGameData = std::make_shared<StaticGameData>();
    /// Kept with the player rather than by each adapter, so that a second adapter shows the same
    /// rivals around the same player.
    OfflineLeaderBoard globalLeaderBoard;
    OfflineLeaderBoard localLeaderBoard;
    /// Added to each reward of the daily challenge.
    int facebookBonus = 0;
    /// Every draw of the service. Each made-up player takes its draws in a fixed order, so that a
    /// seed gives the same rivals.
    RandomGenerator random;

    /// Credits a match's rewards, which carry bonuses, into the pending rewards of matches. A box
    /// starts a container of its own.
    void AddRewardsCore(const std::vector<dto::Common::Reward>& rewards);

private:
    const MetaGameData& meta() const { return staticGameData->metaGameSettings; }
    const GeneralMetaData& general() const { return meta().generalData; }
    const GorathData* FindHero(int gorathId) const;
    const GorathSkinData* FindSkin(int gorathId, int skinId) const;
    int& Stock(ConsumableConstants kind);

    template <class Range>
    const auto& Draw(const Range& choices) {
        if (choices.empty()) throw std::out_of_range("There is nothing to draw from");
        return *std::next(choices.begin(), random.Range(0, static_cast<int>(choices.size())));
    }

    void ResetPlayer();
    void TakeStartingValues();
    void SetLocalSavingBasedOnTutorial();
    void AddHero(int gorathId);

    /// The row of the level track that this much experience reaches.
    LevelUp GetLevelFromXp(int xp) const;
    /// Credits the level-ups on the way, and tells how much went onto each of the two tracks.
    std::vector<dto::Common::Reward> AddExperience(int amount);
    void Assemble(std::list<dto::Common::RewardContainer>& containers, const std::string& boxId,
                  const std::vector<RewardData>& rewards);
    std::vector<dto::Common::Reward> Credit(const RewardData& reward);
    const AncientBoxes::AncientBoxSettings& FindOrDrawBox(const std::string& boxId);
    std::vector<RewardData> DrawContents(const AncientBoxes::AncientBoxSettings& box);

    void RecordWin();
    void AdvanceIslandMastery();
    std::vector<dto::Common::Reward> MatchPay(dto::CoreGame::GameStateType outcome, int gold) const;

    struct GeneratedLevels {
        int Experience = 0;
        int ParagonExperience = 0;
    };
    std::string DrawName();
    /// A made-up player's experience: a normal level, or the last one with paragon levels.
    GeneratedLevels DrawLevels();
    int DrawRating();
    void RefreshLeaderBoards();
    void GenerateLeaderBoard(OfflineLeaderBoard& leaderboard,
                             const std::optional<std::string>& country);
    /// Creates the tournament or updates the player's entry in it, and ranks it.
    void GenerateTournament();
    void CreateTournament();
    void UpdateTournamentWithFacebookFriends();
    /// Pays out and removes a tournament that has ended.
    void VailidateIfTournamentFinished();

    std::vector<std::string> FacebookfriendIds;
    /// The player's own social-network id in the tournament; nothing signs in offline.
    std::string yourFbId;
    /// Whether this player has had the first start's gifts.
    bool alreadyStarted = false;
    int winstreak = 0;
    std::set<std::string> creditedStoreTransactions;
    /// The latest requests applied, by name, with what each granted.
    std::deque<std::pair<std::string, dto::Common::Rewards>> appliedRequests;
    /// Taken during the match under way, and so not to be taken again when it is reported.
    OrderedMap<ConsumableConstants, int> chargesTaken;
};

}  // namespace gorath
