/*
 * Builds the local player's model from one reply of the service. Each helper fills its own part of
 * a fresh LocalPlayer, looking up heroes and ancient units in the GameData and sharing those
 * objects instead of copying them. Levels, rewards, the tournament and the daily challenge follow,
 * using the model's other methods and settings. The conversion also writes to the level track's
 * reward items, which the model shares with the design data.
 */
#include "gamedata/GameData.h"

#include "gamedata/AbTests.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/heroes/Gorath.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/model/AncientUnitSelection.h"
#include "service/model/DailyChallenge.h"
#include "service/model/LocalPlayer.h"
#include "service/records/PlayerResponse.h"
#include "service/rewards/RewardItemKinds.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace gorath {

namespace {

using SkinInfo = GorathSelection::GorathSkinInfo;

/// More rows than any skill tree has; bounds what a reply can make us allocate.
constexpr int maxSkillRows = 1000;

// The position in the result is the row, so a row without a choice still needs its -1. With 3 rows
// unlocked and choices 2 for row 0 and 1 for row 2, the result is 1, -1, 0. A negative row count
// gives an empty list.
std::vector<int> SkillSelections(const dto::Common::Gorath& record, int rowsUnlocked) {
    std::vector<int> selections;
    for (int row = 0; row < std::min(rowsUnlocked, maxSkillRows); ++row) {
        const auto choice = record.SkillTree.find(row);
        selections.push_back(
            choice == record.SkillTree.end() ? -1 : static_cast<int>(choice->second) - 1);
    }
    return selections;
}

std::shared_ptr<SkinInfo> OwnedSkin(const Gorath& hero, int combinedId,
                                    const dto::Common::Skin& record) {
    auto info = std::make_shared<SkinInfo>();
    // The remainder is the skin's position within its hero. A negative one turns into a huge
    // unsigned number and fails the bounds check below, as a position past the end does; the entry
    // then keeps its default skin.
    const auto position = static_cast<std::size_t>(combinedId % GorathExtensions::skinsPerGorath);
    if (position < hero.skins.size()) info->skin = hero.skins[position];
    info->Progress = record.Progress;
    info->IslandMasteryUnlocked = record.IslandMasteryUnlocked;
    info->UnlockPrice[GameCurrencyConstants::Token] = record.TokensToUnlockMastery;
    return info;
}

std::shared_ptr<GorathSelection> OwnedHero(const std::shared_ptr<Gorath>& hero,
                                           const dto::Common::Gorath& record, int rowsUnlocked) {
    auto selection = std::make_shared<GorathSelection>();
    selection->Gorath = hero;
    selection->DeselectedUnits = {record.DeselectedUnits.begin(), record.DeselectedUnits.end()};
    selection->DeselectedSpells = {record.DeselectedSpells.begin(), record.DeselectedSpells.end()};
    selection->SkillSelections = SkillSelections(record, rowsUnlocked);
    for (const auto& [combinedId, skin] : record.Skins) {
        selection->OwnedSkins.push_back(OwnedSkin(*hero, combinedId, skin));
        // The selected skin is the same object as its entry in OwnedSkins, so the sort below may
        // move the entry without losing the selection. If no owned skin has the selected id, the
        // default stays.
        if (combinedId == record.SelectedSkin)
            selection->SelectedSkinInfo = selection->OwnedSkins.back();
    }
    std::ranges::stable_sort(selection->OwnedSkins, {},
                             [](const auto& info) { return info->skin->selectorSortIndex; });
    return selection;
}

void TakeHeroes(LocalPlayer& player, const dto::Common::PlayerResponse& reply,
                const GameData& model) {
    for (const auto& [id, record] : reply.Goraths) {
        const std::shared_ptr<Gorath> hero = model.FindGorath(record.GorathType);
        // Heroes that the model does not offer as playable are dropped, even if the player owns
        // them. If the selected hero is among them, SelectedGorath keeps its default.
        if (!hero) continue;
        const auto selection = OwnedHero(hero, record, reply.SkillsUnlocked);
        // The key is a bare address; the selection stored with it holds the hero, which in turn
        // holds that data.
        player.OwnedGoraths[hero->gorathData.get()] = selection;
        if (record.GorathType == reply.GorathSelected) player.SelectedGorath = selection;
    }
}

void TakeAncients(LocalPlayer& player, const dto::Common::PlayerResponse& reply,
                  const GameData& model) {
    // Runs over the model's ancient units and not the reply's, so one that the reply leaves out
    // still gets an entry, with the record's default level and tokens.
    for (const auto& ancient : model.AncientsUnits) {
        const int id = ancient->unitData->ID;
        const auto record = reply.AncientUnits.contains(id) ? reply.AncientUnits.at(id)
                                                            : dto::Common::AncientUnitData{};
        player.AncientUnitSelections.emplace(
            ancient.get(),
            AncientUnitSelection{ancient, record.UpgradeLevel, record.AncientTokens});
    }
}

void TakeHoldings(LocalPlayer& player, const dto::Common::PlayerResponse& reply) {
    using enum ConsumableConstants;
    using GorathExtensions::Convert;
    player.Consumables[ManaCharge] = reply.ManaCharges;
    player.Consumables[PowerCharge] = reply.PowerCharges;
    player.Consumables[BattlePointBoost] = reply.GamesWithBattlePointBooster;
    player.Consumables[ExperienceBoost] = reply.GamesWithExperienceBooster;
    for (const GameCurrencyConstants kind : allCurrencies) {
        // A currency missing from the wallet loses its entry, while a reported amount of 0 keeps
        // one, so the two can be told apart.
        if (reply.Wallet.contains(Convert(kind))) {
            player.currency[kind] = reply.Wallet.at(Convert(kind));
        } else {
            player.currency.erase(kind);
        }
    }
    for (const auto& [kind, tier] : reply.CurrentUpgradeLevels)
        player.CurrentUpgradeValues[Convert(kind)] = tier;
    for (const auto& [kind, tier] : reply.MaximumUpgradeLevels)
        player.MaximumUpgradeValues[Convert(kind)] = tier;
}

void TakePlainFields(LocalPlayer& player, const dto::Common::PlayerResponse& reply) {
    player.Name = reply.Name;
    player.Country = reply.Country;
    player.MatchmakingRating = reply.Rating;
    player.PlayerId = reply.PlayerId;
    player.ZoneId = reply.ZoneId;
    player.BattlePoints = reply.BattlePoints;
    player.TutorialMatches = reply.TutorialStep;
    player.TotalMatchesPlayed = reply.NumberOfGamesPlayed;
    player.WonLastGame = reply.WonLastGame;
    player.CurrentWinStreak = reply.CurrentWinStreak;
    player.SkillUnlockedSoFar = reply.SkillsUnlocked;
    player.MadeAnyInAppPurhcase = reply.MadeAnyInAppPurchase;
    player.AIDifficulty = reply.ArtificialIntelligenceLevel;
    player.OneTimeClaimables = {reply.OneTimeClaimables.begin(), reply.OneTimeClaimables.end()};
    player.TipsSeen = {reply.TipsSeen.begin(), reply.TipsSeen.end()};
    // Without a block the default time stays; with one, this is when the block ends, in local
    // time.
    if (reply.BlockedFromStartingNewGameUntil)
        player.CurrentlyPlaying = reply.BlockedFromStartingNewGameUntil->ToLocalTime();
}

// Changes the reward items themselves, so everything that shares the track sees the new hero, and
// the latest converted reply decides. An unknown hero clears the data instead of leaving the
// previous one. The cast gives null for other kinds of reward and for a null reward, and both are
// skipped.
void ShowUpgradesAs(const std::shared_ptr<Gorath>& hero, const std::vector<LevelUpData>& track) {
    for (const LevelUpData& level : track) {
        for (const auto& reward : level.rewards) {
            auto* upgrade = dynamic_cast<UpgradeRewardItem*>(reward.get());
            if (upgrade) upgrade->gorathData = hero ? hero->gorathData : nullptr;
        }
    }
}

}  // namespace

std::shared_ptr<LocalPlayer> GameData::Convert(const dto::Common::PlayerResponse* player) const {
    auto model = std::make_shared<LocalPlayer>();
    if (!player) return model;
    const dto::Common::PlayerResponse& reply = *player;

    ShowUpgradesAs(FindGorath(reply.GorathSelected), Levels);
    TakePlainFields(*model, reply);
    TakeHoldings(*model, reply);
    TakeHeroes(*model, reply, *this);
    TakeAncients(*model, reply, *this);
    model->levels = GetLevelsFromXp(reply.Experience, reply.ParagonExperience);
    // Reaching the number is enough: with 5 wins needed, step 5 completes the tutorial and step 4
    // does not.
    model->TutorialCompleted = reply.TutorialStep >= WinsNeededToCompleteTutorial;
    model->Rewards = DecorateRewards(reply);
    // The whole reply goes along because the player's own row takes its name and rating from
    // there. Without a tournament the result still has a `you`, marked as the active player.
    model->Tournament = Convert(reply.Tournament ? &*reply.Tournament : nullptr, reply);
    // State and end come from the reply, but the rewards come from the design data. The state is
    // cast by number, so both enums must agree.
    model->DailyChallenge = {
        static_cast<DailyChallenge::DailyChallengeRewardState>(reply.DailyChallengeReward),
        reply.DailyChallengeEnd.ToLocalTime(), DailyChallengeReward->Rewards};
    // The lot depends on the player id and the test's name, so each test draws separately. At a
    // percentage of 30, a lot of 29 is in and 30 is out.
    for (const auto& [test, percentage] : abPercentages)
        model->abTests[test] = AbTestLot(reply.PlayerId, test) < percentage;
    return model;
}

}  // namespace gorath
