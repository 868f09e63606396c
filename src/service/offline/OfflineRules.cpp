/*
 * Sets up the offline player and carries out the calls that load, rename or reset that player and
 * claim one-time rewards. The constructor resets the player against empty design data and then
 * marks the tutorial as done; TakeDesignData later swaps in the given data and takes the starting
 * values again, and LoadPlayer hands out the first start's gifts. ApplyOnce wraps a rule so that a
 * repeated request gets its recorded rewards back instead of a second run. The methods share one
 * player record, whose Rewards hold what the current call has granted.
 */
#include "service/offline/OfflineRules.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "gamedata/GorathExtensions.h"
#include "service/model/TipsTypes.h"

namespace gorath {
namespace {

constexpr int firstHero = 2;
constexpr int zone = 1234;

}  // namespace

OfflineRules::OfflineRules(std::uint64_t seed) : random(seed) {
    ResetPlayer();
    SetLocalSavingBasedOnTutorial();
}

// Leaves appliedRequests and creditedStoreTransactions as they are, so a request or store purchase
// from before the reset still counts as a repeat.
void OfflineRules::ResetPlayer() {
    player = {};
    player.Name = "Wanderer";
    player.Country = "ru";
    player.ZoneId = zone;
    AddHero(firstHero);
    for (const Currency currency : allCurrencies) Balance(currency) = 0;
    for (const UpgradeablesConstants upgrade : allUpgradeables) {
        player.CurrentUpgradeLevels[GorathExtensions::Convert(upgrade)] = 0;
        player.MaximumUpgradeLevels[GorathExtensions::Convert(upgrade)] = 0;
    }
    TakeStartingValues();
    winstreak = 0;
    alreadyStarted = false;
    chargesTaken.clear();
}

// Runs at each reset and again when design data arrives. The level and the rating are overwritten
// each time, while the ancient units are only added to.
void OfflineRules::TakeStartingValues() {
    player.ArtificialIntelligenceLevel =
        staticGameData->settings.StartingArtificialIntelligenceLevel;
    player.Rating = general().StartingRatingPoint;
    // The record has no missing list, only an empty one: a player made before the design data
    // arrived gets the ancient units with it, and an entry already there keeps its level.
    for (const auto& [id, ancient] : meta().ancientProperties.ancientProperties) {
        player.AncientUnits.insert({id, {.UpgradeLevel = ancient.startLevel}});
    }
}

std::vector<std::string> OfflineRules::TipsOfTheTutorial() {
    return {TipsTypes::UNITS_AND_SPELLS_SCREEN_UNLOCKED,
            TipsTypes::ANCIENT_UNITS_UNLOCKED,
            TipsTypes::MANA_CHARGES_UNLOCKED,
            TipsTypes::GORATH_POWER_CHARGES_UNLOCKED,
            TipsTypes::GORATH_SELECT_UNLOCKED,
            TipsTypes::TOURNAMENT_UNLOCKED,
            TipsTypes::TOURNAMENT_UNLOCKED_CELREBRATION,
            TipsTypes::UNLOCK_ANCIENT_UNIT_1,
            TipsTypes::UNLOCK_ANCIENT_UNIT_2,
            TipsTypes::UNLOCK_ANCIENT_UNIT_3,
            TipsTypes::PROFILE_POPUP_UNLOCKED,
            TipsTypes::PROFILE_POPUP_SEEN_AFTER_UNLOCK};
}

void OfflineRules::SetLocalSavingBasedOnTutorial() {
    Log::Info("SetLocalSavingBasedOnTutorial");
    // The record of a player past the tutorial, with the ancient units' notice listed twice.
    std::vector<std::string> tips = TipsOfTheTutorial();
    // Position 7 lies just after the two tournament notices and before UNLOCK_ANCIENT_UNIT_1, so
    // changing the order or length of TipsOfTheTutorial moves the second notice.
    tips.insert(tips.begin() + 7, TipsTypes::ANCIENT_UNITS_UNLOCKED);
    tips.push_back(TipsTypes::RENAME_POPUP_NAME_CHANGED);
    player.TipsSeen.insert(player.TipsSeen.end(), tips.begin(), tips.end());
    // Listing a code here marks it as claimed, so ClaimOneTime will not pay for it.
    player.OneTimeClaimables.push_back(OneTimeClaim::FirstHealthUpgrade);
    player.OneTimeClaimables.push_back(OneTimeClaim::MysteryBoxClaim);
    // isInTutorial compares this step with the number of tutorial matches, so 12 means finished as
    // long as the design data has at most 12 of them.
    player.TutorialStep = 12;
    player.NumberOfGamesPlayed = 401;
}

void OfflineRules::AddHero(int gorathId) {
    player.Goraths.Add(gorathId,
                       {.GorathType = gorathId, .Skins = {{0, {.IslandMasteryUnlocked = true}}}});
    player.GorathSelected = gorathId;
}

void OfflineRules::TakeDesignData(std::shared_ptr<StaticGameData> designData) {
    // The pointer must not be null, as the next call reads through it.
    staticGameData = std::move(designData);
    TakeStartingValues();
    RefreshLeaderBoards();
}

void OfflineRules::StartOver() {
    // SetLocalSavingBasedOnTutorial is left out here, unlike in the constructor, which is what
    // puts the new player before the tutorial.
    ResetPlayer();
    RefreshLeaderBoards();
}

void OfflineRules::LoadPlayer() {
    // The flag is set as it is read, so the gifts are given on the first load after a reset and
    // not again.
    if (!std::exchange(alreadyStarted, true)) {
        player.ManaCharges = general().InitialManaCharges;
        player.PowerCharges = general().InitialPowerCharges;
        const std::vector<LevelUpData>& track = meta().LevelsContent.levelUps;
        Containers uncelebrated;
        // AddExperience credits rows above the current level, starting at row 1 for a new player,
        // so row 0 has to be paid here.
        if (!track.empty()) AddRewards(uncelebrated, track.front().rewards);
        // The gifts stay with the player but are not announced: their containers went into a local
        // list, and this clears any level-ups recorded on the way.
        ResetRewards();
    }
    GenerateDailyChallenge();
    // An ended tournament must be paid out and removed first, or GenerateTournament would update
    // the player's entry in it instead of creating a new one.
    VailidateIfTournamentFinished();
    GenerateTournament();
}

void OfflineRules::ApplyOnce(const std::string& requestId,
                             const std::function<void(OfflineRules&)>& rule) {
    // A repeat comes soon after the request it repeats, so only the latest few are kept.
    constexpr std::size_t requestsKept = 64;
    const auto earlier = std::ranges::find(appliedRequests, requestId,
                                           &decltype(appliedRequests)::value_type::first);
    if (earlier != appliedRequests.end()) {
        player.Rewards = earlier->second;
        return;
    }
    ResetRewards();
    rule(*this);
    // Recorded only after the rule has returned, so a request whose rule throws can be tried
    // again. The 65th entry pushes out the oldest.
    appliedRequests.emplace_back(requestId, player.Rewards);
    if (appliedRequests.size() > requestsKept) appliedRequests.pop_front();
}

void OfflineRules::UpdateName(const std::string& name) {
    facebookBonus = meta().dailyChallengeReward.FacebookBonusAmount;
    player.Name = name;
    RefreshLeaderBoards();
    GenerateTournament();
}

void OfflineRules::ClaimOneTime(const std::string& code) {
    GenerateDailyChallenge();
    const bool isClaimed = std::ranges::count(player.OneTimeClaimables, code) > 0;
    if (isClaimed || !meta().OneTimeClaimables.contains(code)) return;
    // An unknown or already claimed code has returned above without a change, so the lookup below
    // finds its entry.
    player.OneTimeClaimables.push_back(code);
    AddRewards(player.Rewards.OneTimeClaimable, meta().OneTimeClaimables.at(code).Rewards);
}

const GorathData* OfflineRules::FindHero(int gorathId) const {
    // The projection reaches ID through the smart pointers in the list. The result points into the
    // design data and lasts only as long as that does.
    const auto found = std::ranges::find(staticGameData->goraths, gorathId, &GorathData::ID);
    return found == staticGameData->goraths.end() ? nullptr : found->get();
}

const GorathSkinData* OfflineRules::FindSkin(int gorathId, int skinId) const {
    const GorathData* hero = FindHero(gorathId);
    if (!hero) return nullptr;
    const auto found = std::ranges::find(hero->skins, skinId, &GorathSkinData::skinID);
    return found == hero->skins.end() ? nullptr : found->get();
}

int& OfflineRules::Balance(Currency currency) {
    return player.Wallet[GorathExtensions::Convert(currency)];
}

int& OfflineRules::Stock(ConsumableConstants kind) {
    switch (kind) {
        case ConsumableConstants::ManaCharge: return player.ManaCharges;
        case ConsumableConstants::PowerCharge: return player.PowerCharges;
        case ConsumableConstants::ExperienceBoost: return player.GamesWithExperienceBooster;
        case ConsumableConstants::BattlePointBoost: return player.GamesWithBattlePointBooster;
    }
    // The switch has no default, so a compiler can warn about a new consumable without a case; a
    // value outside the enumeration ends here.
    throw std::out_of_range("There is no such consumable");
}

}  // namespace gorath
