/*
 * Ties the game's meta settings to their names in the stored data and gives a new record its
 * starting tables. Describe pairs each name with a member. The constructor seeds the tables that
 * are keyed by kind, so that each known kind has an entry before any data is read. The celebration
 * table takes its keys from a helper that asks reward items for their identifiers.
 */
#include "gamedata/meta/MetaGameData.h"

#include "service/rewards/RewardItemKinds.h"

#include <cstddef>

namespace gorath {

// The strings are the names the data uses, in its own mixed case, so they must stay as they are
// when a member is renamed.
void MetaGameData::Describe(Fields<MetaGameData>& fields) {
    fields.Add("generalData", &MetaGameData::generalData);
    fields.Add("skinPrices", &MetaGameData::skinPrices);
    fields.Add("gorathPrices", &MetaGameData::gorathPrices);
    fields.Add("ancientProperties", &MetaGameData::ancientProperties);
    fields.Add("LevelsContent", &MetaGameData::LevelsContent);
    fields.Add("ConsumableBundles", &MetaGameData::ConsumableBundles);
    fields.Add("VideoConsumableBundles", &MetaGameData::VideoConsumableBundles);
    fields.Add("MainScreenVideoBundle", &MetaGameData::MainScreenVideoBundle);
    fields.Add("AncientBoxesSettings", &MetaGameData::AncientBoxesSettings);
    fields.Add("dailyChallengeReward", &MetaGameData::dailyChallengeReward);
    fields.Add("TournamentRanks", &MetaGameData::TournamentRanks);
    fields.Add("GameTips", &MetaGameData::GameTips);
    fields.Add("ConsumableProperties", &MetaGameData::ConsumableProperties);
    fields.Add("DestructibleStatTypeEnumProperties",
               &MetaGameData::DestructibleStatTypeEnumProperties);
    fields.Add("GameCurrencyProperties", &MetaGameData::GameCurrencyProperties);
    fields.Add("UpgradeablesProperties", &MetaGameData::UpgradeablesProperties);
    fields.Add("CelebrationProperties", &MetaGameData::CelebrationProperties);
    fields.Add("OneTimeClaimables", &MetaGameData::OneTimeClaimables);
    fields.Add("AncientBoxBundles", &MetaGameData::AncientBoxBundles);
    fields.Add("AncientBoxProperties", &MetaGameData::AncientBoxProperties);
    fields.Add("PostTutorials", &MetaGameData::PostTutorials);
    fields.Add("ProfanityList", &MetaGameData::ProfanityList);
}

namespace {

// Builds one item of each rewarded kind just to ask for its identifier, which keeps the keys in
// step with GetIdentifier: 4 + 2 + 4 + 8 = 18 of them.
std::vector<std::string> CelebratedRewards() {
    using enum ConsumableConstants;
    using enum GameCurrencyConstants;
    using enum UpgradeablesConstants;
    std::vector<std::string> keys;
    for (const auto kind : {PowerCharge, ManaCharge, BattlePointBoost, ExperienceBoost}) {
        keys.push_back(ConsumableRewardItem(kind).GetIdentifier());
    }
    for (const auto kind : {Token, Gold}) keys.push_back(CurrencyRewardItem(kind).GetIdentifier());
    for (const auto kind : {HitPoints, Mana, ManaChargeCapacity, PowerChargeCapacity}) {
        keys.push_back(UpgradeRewardItem(kind).GetIdentifier());
    }
    // These rewards are built without a kind, so each type adds a single key.
    keys.insert(
        keys.end(),
        {SkillRewardItem().GetIdentifier(), LevelUpRewardItem().GetIdentifier(),
         TournamentRewardItem().GetIdentifier(), TutorialRewardItem().GetIdentifier(),
         AncientBoxRewardItem().GetIdentifier(), AncientTokenRewardItem().GetIdentifier(),
         AncientUnlockRewardItem().GetIdentifier(), IslandUnlockRewardItem().GetIdentifier()});
    return keys;
}

}  // namespace

MetaGameData::MetaGameData()
    : ConsumableProperties(EntryPerKind<ConsumableConstantsProperties>(allConsumables)),
      GameCurrencyProperties(EntryPerKind<GameCurrencyEnumProperties>(allCurrencies)),
      UpgradeablesProperties(EntryPerKind<UpgradeablesConstantsProperties>(allUpgradeables)),
      CelebrationProperties(EntryPerKind<CelebrationProperty>(CelebratedRewards())) {
    // Walks the raw values from 0, which needs the enumerators to run without gaps. Consumables
    // could not be filled this way: their values are 0, 1, 4 and 5, so counting four from 0 would
    // hit the unnamed 2 and 3 and miss 4 and 5.
    for (std::size_t value = 0; value < destructibleStatTypeCount; ++value) {
        const auto stat = static_cast<DestructibleStatType>(value);
        DestructibleStatTypeEnumProperties[stat].type = stat;
    }
    // Claimables are keyed by text, and each starts as a default record.
    for (const char* key : OneTimeClaim::Entries) OneTimeClaimables.try_emplace(key);
}

}  // namespace gorath
