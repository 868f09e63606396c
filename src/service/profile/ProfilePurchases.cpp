// The profile's purchases with game currency. A reply may come after the design data or the model
// has been replaced, so each follow-up keeps its own copy of what it needs.
#include <utility>

#include "backend/analytics/GameEvents.h"
#include "base/text/Format.h"
#include "foundation/SafeInvoke.h"
#include "platform/achievements/GooglePlayAchievements.h"
#include "platform/sdk/EventSdk.h"
#include "service/LocalPlayerManager.h"

namespace gorath {
namespace {

/// Whether a purchase stands is the service's to say, so a missing price is no error here.
int PriceIn(const PriceList& prices, GameCurrencyConstants currency) {
    return prices.contains(currency) ? prices.at(currency) : 0;
}

// Builds the text under which a skin is logged, such as "Name : 3" for skin 3. It is made before
// sending, so the follow-ups hold a string and not references to design data.
std::string OutfitName(const GorathData& hero, const GorathSkinData& skin) {
    return Format("{0} : {1}", hero.referenceName, skin.skinID);
}

// Looks the hero up by address and the skin by ID. An unowned hero or an unlisted skin gives an
// empty entry instead of an error. The result is a copy, so it stays valid after the model is
// replaced.
GorathSelection::GorathSkinInfo OwnedSkin(const LocalPlayer& player, const GorathData* hero,
                                          int skinID) {
    if (!player.OwnedGoraths.contains(hero)) return {};
    for (const auto& owned : player.OwnedGoraths.at(hero)->OwnedSkins) {
        if (owned->skin->skinID == skinID) return *owned;
    }
    return {};
}

}  // namespace

// Takes the price as a positive number and negates it only for the held back reward: a price of 50
// is held back as -50 and logged as 50. The logged quantity is fixed at 1, so purchases of several
// units log for themselves.
void LocalPlayerManager::BookPurchase(const std::string& sink, const std::string& description,
                                      Currency currency, int price) {
    HoldBack(std::make_shared<CurrencyRewardItem>(currency, -price));
    GameEvents::LogSpentEvent(sink, description, ToText(currency), "1", ToText(price));
}

// Gives the price of a single charge, or 0 for a currency that has none listed. Callers multiply
// it by the batch size.
int LocalPlayerManager::ChargePrice(ConsumableConstants kind, Currency currency) const {
    return PriceIn(GameData()->ConsumablesEnumProperties.at(kind).PricesPerUnit, currency);
}

// Books one charge on the device without a request: the counter goes up and the price leaves the
// model's wallet at once. With a balance of 100 and a price of 30, three calls leave 10 and three
// unsent charges, and a fourth does nothing. SendCharges later sends what has gathered.
void LocalPlayerManager::IncrementCharge(ConsumableConstants kind, int& unsent, Currency currency) {
    const int price = ChargePrice(kind, currency);
    // A balance equal to the price is enough.
    if (Model->currency[currency] < price) return;
    ++unsent;
    Model->currency[currency] -= price;
    FireOnCurrencyChanged();
    FireOnConsumableAmountChanged();
}

// The kind and the counter must belong together, here and in the three methods below; otherwise
// charges gathered as one kind would be priced or sent as the other.
void LocalPlayerManager::IncrementManaChargeLocaly(Currency currencyType) {
    IncrementCharge(ConsumableConstants::ManaCharge, UnpurchasedManaCharges, currencyType);
}

void LocalPlayerManager::IncrementGorathPowerLocaly(Currency currencyType) {
    IncrementCharge(ConsumableConstants::PowerCharge, UnpurhcasedGorathPower, currencyType);
}

// The counter does not record a currency, so the caller must pass the one the charges were taken
// in. SendCharges works out the refund from it.
void LocalPlayerManager::PurchaseLocalManaCharges(Currency currencyType, PlayerCallback callback) {
    SendCharges(ConsumableConstants::ManaCharge, UnpurchasedManaCharges, currencyType,
                std::move(callback));
}

void LocalPlayerManager::PurhcaseLocalPowerCharges(Currency currencyType, PlayerCallback callback) {
    SendCharges(ConsumableConstants::PowerCharge, UnpurhcasedGorathPower, currencyType,
                std::move(callback));
}

void LocalPlayerManager::SendCharges(ConsumableConstants kind, int& unsent, Currency currency,
                                     PlayerCallback callback) {
    // With nothing gathered the caller is still answered, so it need not check the counter first.
    if (unsent <= 0) return Answer(callback);
    // The batch is counted into the model before it is sent: a service that answers at once
    // installs its own count, which must not have the batch added a second time.
    const int batch = std::exchange(unsent, 0);
    // Fixed before sending, so that a refund does not depend on design data replaced in the
    // meantime. Three charges at 30 make 90.
    const int paid = batch * ChargePrice(kind, currency);
    // Keeps the model that the batch is added to. It is both the object to undo the change on and
    // the mark by which the reply handler sees whether that model is still in place.
    const std::shared_ptr<LocalPlayer> sent = Model;
    // Only the stock changes here, because IncrementCharge already took the price from the wallet.
    sent->Consumables[kind] += batch;
    // A batch that the service did not take is given back: the charges leave the stock and their
    // price returns to the wallet, so that the model holds what the service holds. Once another
    // reply has installed the service's own model there is nothing of the batch left to undo.
    auto giveBack = [self = Ref(this), sent, kind, batch, currency, paid,
                     callback = std::move(callback)](const DownloadResult& result,
                                                     const std::shared_ptr<LocalPlayer>& player) {
        // The manager may be gone when the reply arrives, so self is tested before its model is
        // read.
        if (self && result != DownloadResult::Success && self->Model == sent) {
            // Undoes exactly what was done: a stock of 5 raised to 8 by a batch of 3 returns to 5,
            // and the 90 paid goes back to the same currency.
            sent->Consumables[kind] -= batch;
            sent->currency[currency] += paid;
            self->FireOnCurrencyChanged();
            self->FireOnConsumableAmountChanged();
        }
        // The caller hears the outcome in every case, after a refund has been made, so it reads
        // corrected amounts.
        SafeInvoke(callback, result, player);
    };
    // Either call passes giveBack on as its callback, and ChargesReply adds the events and the
    // logging around it.
    if (kind == ConsumableConstants::ManaCharge) {
        PurchaseManaCharges(batch, currency, std::move(giveBack));
    } else {
        PurchasePowerCharges(batch, currency, std::move(giveBack));
    }
}

// Builds the reply handling shared by both kinds of charge, for batches from SendCharges and for
// direct purchases alike. The caller's callback is moved in, so it must not be used afterwards.
PlayerCallback LocalPlayerManager::ChargesReply(ConsumableConstants kind, int amount,
                                                Currency currency, PlayerCallback callback) {
    const auto attribute = [kind] {
        const bool isMana = kind == ConsumableConstants::ManaCharge;
        EventSdk::attribution().LogEvent(isMana ? "Bought Blue Gem Conversion"
                                                : "Bought Green Gem Conversion");
    };
    // Both kinds of charge tell the screens of the new count and balance, so that the power
    // charges' panel redraws as the mana charges' does.
    const auto followUp = [this, kind, amount, currency] {
        FireOnConsumableAmountChanged();
        FireOnCurrencyChanged();
        // Logs the number of charges and the price of one, not the total: a batch of 3 at 30 is
        // logged as 3 and 30.
        GameEvents::LogSpentEvent("Charges", ToText(kind), ToText(currency), ToText(amount),
                                  ToText(ChargePrice(kind, currency)));
    };
    return Reply(std::move(callback), followUp, attribute);
}

// Sends the purchase directly and leaves the unsent counter, the stock and the wallet alone.
// Charges gathered on the device must go through SendCharges, which settles those first.
void LocalPlayerManager::PurchaseManaCharges(int amountGiven, Currency currencyType,
                                             PlayerCallback callback) {
    Server()->PurchaseManaCharges(amountGiven, currencyType,
                                  ChargesReply(ConsumableConstants::ManaCharge, amountGiven,
                                               currencyType, std::move(callback)));
}

void LocalPlayerManager::PurchasePowerCharges(int amountGiven, Currency currencyType,
                                              PlayerCallback callback) {
    Server()->PurchasePowerCharges(amountGiven, currencyType,
                                   ChargesReply(ConsumableConstants::PowerCharge, amountGiven,
                                                currencyType, std::move(callback)));
}

void LocalPlayerManager::PurchaseGorath(const GorathData& gorathData, Currency currencyType,
                                        PlayerCallback callback) {
    // Logged when the purchase is asked for, so it counts attempts; the spending is booked only in
    // the follow-up.
    EventSdk::attribution().LogEvent(Format("Gorath Bought: {0}", gorathData.ID));
    const int price = PriceIn(gorathData.prices, currencyType);
    // Name and price are captured by value. The reference to the hero's data is not, as it need
    // not be valid when the reply arrives.
    const auto followUp = [this, name = gorathData.referenceName, currencyType, price] {
        FireOnGorathSelectionChanged();
        FireOnCurrencyChanged();
        BookPurchase("Gorath", name, currencyType, price);
    };
    Server()->PurchaseGorath(gorathData.ID, currencyType, Reply(std::move(callback), followUp));
}

void LocalPlayerManager::PurchaseOutfit(const GorathData& gorathData,
                                        const GorathSkinData& skindata, Currency currencyType,
                                        PlayerCallback callback) {
    EventSdk::attribution().LogEvent(Format("Gorath Skin Bought: {0}", skindata.skinID));
    const int price = PriceIn(skindata.prices, currencyType);
    const auto followUp = [this, name = OutfitName(gorathData, skindata), currencyType, price] {
        FireOnCurrencyChanged();
        FireOnGorathSelectionChanged();
        HoldBack(std::make_shared<CurrencyRewardItem>(currencyType, -price));
        // The count is taken in the follow-up and not at the call, when the new skin could not yet
        // be part of it.
        GooglePlayAchievements::UpdateNumberOfSkinsBought(SkinsBought());
        GameEvents::LogSpentEvent("Outfit", name, ToText(currencyType), "1", ToText(price));
    };
    Server()->PurchaseOutfit(gorathData.ID, skindata.skinID, currencyType,
                             Reply(std::move(callback), followUp));
}

void LocalPlayerManager::PurchaseIslandUnlock(const GorathData& gorathData,
                                              const GorathSkinData& skindata, Currency currencyType,
                                              PlayerCallback callback) {
    const auto island = std::make_shared<IslandUnlockRewardItem>();
    // Shares ownership of the hero's data, so the reward keeps it alive after the design data is
    // replaced. The hero must already be held by a shared_ptr, or shared_from_this throws. The
    // cast is needed because the reward's field is not const.
    island->GorathData = std::const_pointer_cast<GorathData>(gorathData.shared_from_this());
    // Taken from the model as it is at the call; if the player has no entry for this skin, the
    // reward's skin is that of an empty entry.
    island->SkinData = OwnedSkin(*Model, &gorathData, skindata.skinID).skin;

    // Every match won lowers the price, even one whose reply is still on its way.
    const auto price = std::make_shared<int>();
    // Must run before the follow-up and while the model still holds the price that was charged. If
    // the price was 80 at the call and a match reply has since lowered it to 70, then 70 is
    // booked.
    const auto readPrice = [this, island, skinID = skindata.skinID, currencyType, price] {
        const auto owned = OwnedSkin(*Model, island->GorathData.get(), skinID);
        *price = PriceIn(owned.UnlockPrice, currencyType);
    };
    const auto followUp = [this, island, name = OutfitName(gorathData, skindata), currencyType,
                           price] {
        FireOnCurrencyChanged();
        HoldBack(std::make_shared<CurrencyRewardItem>(currencyType, -*price));
        // Added to the model in place when the follow-up runs; adding it at the call would lose it
        // if the model were replaced.
        Model->Rewards[RewardsListType::GorathRelated].Add(island);
        GameEvents::LogSpentEvent("IslandUnlock", name, ToText(currencyType), "1", ToText(*price));
    };
    Server()->PurchaseIsland(gorathData.ID, skindata.skinID, currencyType,
                             Reply(std::move(callback), followUp, readPrice));
}

void LocalPlayerManager::PurchaseUpgrades(UpgradeablesConstants upgrade, Currency currencyType,
                                          PlayerCallback callback) {
    // Unlike the hero and skin purchases, this is logged while the reply is handled and not when
    // the request is made.
    const auto attribute = [upgrade] {
        EventSdk::attribution().LogEvent(Format("Bought User Upgrade: {0}", upgrade));
    };
    const auto followUp = [this, upgrade, currencyType] {
        // Raised before the price lookup, so listeners learn of the upgrade even when the lookup
        // ends the follow-up early.
        FireOnCurrentUpgradeChanged();
        const auto& properties = GameData()->UpgradablesEnumProperties.at(upgrade);
        // Prices are listed under the level an upgrade starts from, while the model by now holds
        // the level reached. An upgrade from 2 to 3 is therefore priced under 2.
        const auto tier = properties.prices.find(Model->CurrentUpgradeValues[upgrade] - 1);
        // A level that the design data gives no price for books nothing, as a missing price does.
        if (tier == properties.prices.end()) return;
        BookPurchase("Upgrade", properties.LocalizedNameId, currencyType,
                     PriceIn(tier->second, currencyType));
    };
    Server()->Upgrade(currencyType, upgrade, Reply(std::move(callback), followUp, attribute));
}

void LocalPlayerManager::PurchaseBundle(const PurchasebleBundlePack& bundle, Currency currencyType,
                                        PlayerCallback callback) {
    // The whole bundle is copied, since its cost, contents and name are all read after the
    // caller's reference may have ended.
    const auto followUp = [this, bundle, currencyType] {
        const int price = PriceIn(bundle.Cost, currencyType);
        HoldBack(std::make_shared<CurrencyRewardItem>(currencyType, -price));
        // Each kind of consumable is held back as a reward of its own with a positive amount, next
        // to the negative one for the price.
        for (const auto& [kind, amount] : bundle.Consumables)
            HoldBack(std::make_shared<ConsumableRewardItem>(kind, amount));
        // A bundle without consumables leaves the stock as it was, so only the currency event
        // follows.
        if (!bundle.Consumables.empty()) FireOnConsumableAmountChanged();
        FireOnCurrencyChanged();
        GameEvents::LogSpentEvent("BundlePack", bundle.LocalizedNameId, ToText(currencyType), "1",
                                  ToText(price));
    };
    Server()->PurchaseBundle(bundle.BundleId, currencyType, Reply(std::move(callback), followUp));
}

void LocalPlayerManager::PurchaseAncientTreasure(const MysteryBoxShopBundle& bundle,
                                                 Currency currencyType, PlayerCallback callback) {
    // Read before sending and captured by value with the name, so the follow-up does not touch the
    // bundle.
    const int price = PriceIn(bundle.Cost, currencyType);
    const auto followUp = [this, name = bundle.LocalizedNameId, currencyType, price] {
        BookPurchase("BundlePack", name, currencyType, price);
        FireOnCurrencyChanged();
    };
    Server()->PurchaseAncientBox(bundle.ID, currencyType, Reply(std::move(callback), followUp));
}

void LocalPlayerManager::PurchaseAncientUpgrade(const AncientUnitSelection& ancientUnitSelection,
                                                PlayerCallback callback) {
    const std::shared_ptr<AncientUnit> unit = ancientUnitSelection.unit;
    // This is the level before the purchase, counted from 0, and it is copied so that the
    // follow-up does not see a level raised in between.
    const int level = ancientUnitSelection.UpgradeLevel;
    EventSdk::attribution().LogEvent(Format(
        "Bought Ancient Upgrade: ancient ID: {0} upgrade level: {1}", unit->unitData->ID, level));

    const auto followUp = [this, unit, level] {
        FireOnAncientPropertiesChanged();
        const auto& steps = unit->metaData.upgrades;
        // A level outside the list of steps gives an empty price list instead of reading past its
        // end. With three steps, levels 0 to 2 have a cost and level 3 has none.
        const PriceList cost =
            level >= 0 && level < std::ssize(steps) ? steps[level].Cost : PriceList{};
        const int price = PriceIn(cost, Currency::Gold);
        // Tests whether a gold price is listed, not whether it is above zero. Without one nothing
        // is held back and no currency event is raised, yet the upgrade is still logged with a
        // price of 0.
        if (cost.contains(Currency::Gold)) {
            HoldBack(std::make_shared<CurrencyRewardItem>(Currency::Gold, -price));
            FireOnCurrencyChanged();
        }
        // Starting from level 0 means that the ancient itself was bought, so an unlock is added to
        // the rewards; later upgrades add none.
        if (level == 0) {
            const auto unlock = std::make_shared<AncientUnlockRewardItem>();
            unlock->ancientUnit = unit;
            Model->Rewards[RewardsListType::AncientUpgrade].Add(unlock);
        }
        // Logs the level reached, so the first purchase appears as 1, whereas the attribution
        // event above carries the starting level 0.
        GameEvents::LogSpentEvent("AncientUpgrade",
                                  Format("{0}:{1}", unit->unitData->localizedName(), level + 1),
                                  "Gold", "1", ToText(price));
    };
    Server()->PurchaseAncientUpgrade(unit->unitData->ID, Reply(std::move(callback), followUp));
}

}  // namespace gorath
