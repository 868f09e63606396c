// Purchases with game currency, and the set-up of the heroes.
#include <algorithm>

#include "gamedata/GorathExtensions.h"
#include "service/offline/OfflineRules.h"

namespace gorath {
namespace {

// Turns a failed design lookup into an exception that names what was sought. The reference
// returned points into the design data, which keeps ownership of the record.
template <class T>
const T& Require(const T* record, const char* what) {
    if (!record) throw std::out_of_range(std::string("The design data has no such ") + what);
    return *record;
}

}  // namespace

void OfflineRules::PurchaseGorath(int gorathId, Currency currency) {
    GenerateDailyChallenge();
    const GorathData* hero = FindHero(gorathId);
    if (!hero) return;
    AddHero(gorathId);
    Balance(currency) -= hero->prices.at(currency);
}

void OfflineRules::PurchaseOutfit(int gorathId, int skinId, Currency currency) {
    GenerateDailyChallenge();
    const GorathSkinData& skin = Require(FindSkin(gorathId, skinId), "skin");
    dto::Common::Gorath& hero = player.Goraths.at(gorathId);
    // A new skin starts at the full mastery price; AdvanceIslandMastery lowers it with the wins
    // that follow.
    hero.Skins.Add(skinId,
                   {.TokensToUnlockMastery = skin.islandMastery.UnlockTotalPrice.at(currency)});
    hero.SelectedSkin = skinId;
    player.GorathSelected = gorathId;
    Balance(currency) -= skin.prices.at(currency);
}

void OfflineRules::PurchaseIsland(int gorathId, int skinId, Currency currency) {
    GenerateDailyChallenge();
    dto::Common::Skin& skin = player.Goraths.at(gorathId).Skins.at(skinId);
    skin.IslandMasteryUnlocked = true;
    // Filled up to the matches needed, so that later wins hold the progress there and bring the
    // remaining price to nothing.
    skin.Progress =
        Require(FindSkin(gorathId, skinId), "skin").islandMastery.MatchesToUnlockMastery;
    Balance(currency) -= skin.TokensToUnlockMastery;
}

void OfflineRules::PurchaseBundle(int position, Currency currency) {
    GenerateDailyChallenge();
    const PurchasebleBundlePack& pack = *meta().ConsumableBundles.at(position);
    Balance(currency) -= pack.Cost.at(currency);
    // Adds to the stocks the player already has, one for each kind in the pack.
    for (const auto& [kind, count] : pack.Consumables) Stock(kind) += count;
}

void OfflineRules::PurchaseCharges(ConsumableConstants kind, int amount, Currency currency) {
    GenerateDailyChallenge();
    Stock(kind) += amount;
    Balance(currency) -= amount * meta().ConsumableProperties.at(kind).PricesPerUnit.at(currency);
}

void OfflineRules::PurchaseAncientBox(const std::string& productId, Currency currency) {
    const auto& offers = meta().AncientBoxBundles;
    // The offers are held through pointers; the projection reads the ID through them, which is why
    // the price below needs a further dereference.
    const auto offer = std::ranges::find(offers, productId, &MysteryBoxShopBundle::ID);
    if (offer != offers.end()) Balance(currency) -= (*offer)->Cost.at(currency);
    AddRewards(player.Rewards.Store,
               {{.type = dto::Common::RewardType::MysteryBox, .AncientBoxId = productId}});
}

void OfflineRules::PurchaseAncientUpgrade(int ancientId) {
    dto::Common::AncientUnitData& unit = player.AncientUnits.at(ancientId);
    // The current level is the index of the step that leads to the next one: a unit at level 2
    // pays for upgrades.at(2) and becomes level 3.
    const auto& step =
        meta().ancientProperties.ancientProperties.at(ancientId).upgrades.at(unit.UpgradeLevel);
    if (step.Cost.contains(Currency::Gold)) Balance(Currency::Gold) -= step.Cost.at(Currency::Gold);
    unit.AncientTokens -= step.AncientTokens;
    ++unit.UpgradeLevel;
}

void OfflineRules::Upgrade(UpgradeablesConstants upgrade, Currency currency) {
    const dto::Common::UpgradeType type = GorathExtensions::Convert(upgrade);
    int& tier = player.CurrentUpgradeLevels.at(type);
    // At the maximum nothing is charged, and no price is looked up for a tier beyond the last.
    if (tier >= player.MaximumUpgradeLevels.at(type)) return;
    // The price belongs to the tier being left, so this must run before the increment; tier refers
    // to the player's own record and changes it directly.
    Balance(currency) -= meta().UpgradeablesProperties.at(upgrade).prices.at(tier).at(currency);
    ++tier;
}

void OfflineRules::WatchVideoBundle(int bundleId) {
    // A copy of the list, so that the main screen's bundle can be searched along with the others
    // without being added to the design data.
    auto packs = meta().VideoConsumableBundles;
    packs.push_back(meta().MainScreenVideoBundle);
    const auto pack = std::ranges::find(packs, bundleId, &VideoBundlePack::BundleId);
    if (pack == packs.end()) throw std::out_of_range("The design data has no such video bundle");
    for (const auto& reward : (*pack)->rewards)
        AddRewards(player.Rewards.VideoAd, RewardItems{reward});
}

// Credits a transaction once and returns true just for that first time. An empty id is refused
// before it reaches the set, and for a repeated one insert reports that nothing was added, so the
// balances stay unchanged.
bool OfflineRules::CreditStorePurchase(const Product& product, const std::string& transactionId) {
    if (transactionId.empty() || !creditedStoreTransactions.insert(transactionId).second)
        return false;
    Balance(Currency::Gold) += product.goldPayout;
    Balance(Currency::Token) += product.tokenPayout;
    player.MadeAnyInAppPurchase = true;
    return true;
}

void OfflineRules::SelectGorath(int gorathId) {
    GenerateDailyChallenge();
    if (player.Goraths.contains(gorathId)) player.GorathSelected = gorathId;
}

void OfflineRules::SelectOutfits(const OrderedMap<int, int>& selections) {
    GenerateDailyChallenge();
    for (const auto& [gorathId, skinId] : selections) {
        if (!player.Goraths.contains(gorathId)) continue;
        dto::Common::Gorath& hero = player.Goraths.at(gorathId);
        if (hero.Skins.contains(skinId)) hero.SelectedSkin = skinId;
    }
}

void OfflineRules::SelectSkills(int gorathId, const std::vector<int>& selections) {
    auto& tree = player.Goraths.at(gorathId).SkillTree;
    // Clearing first removes the rows that a shorter new list does not reach.
    tree.clear();
    // Selections count from zero and skill types from one: the list {1, 0} stores type 2 in row 0
    // and type 1 in row 1.
    for (int row = 0; row < std::ssize(selections); ++row)
        tree[row] = dto::Common::SkillType{selections[row] + 1};
}

void OfflineRules::Deselect(int gorathId, const std::set<int>& units, const std::set<int>& spells) {
    GenerateDailyChallenge();
    dto::Common::Gorath& hero = player.Goraths.at(gorathId);
    // Coming from sets, the stored lists are in ascending order and free of duplicates.
    hero.DeselectedUnits.assign(units.begin(), units.end());
    hero.DeselectedSpells.assign(spells.begin(), spells.end());
}

}  // namespace gorath
