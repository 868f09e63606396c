// The offline service's operations that are one rule, answered with the player.
#include "base/Log.h"
#include "base/text/Format.h"
#include "foundation/SafeInvoke.h"
#include "gamedata/GameData.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/offline/OfflineRules.h"

namespace gorath {

// Shows the pattern of the calls below: the work is packed as a rule that receives the
// OfflineRules when it is run, and PlayerCall gets it together with a log text and the callback.
// This rule captures nothing, as loading needs no arguments.
void DummyServerAdapter::GetPlayerInfo(PlayerCallback callback) {
    const auto rule = [](OfflineRules& rules) { rules.LoadPlayer(); };
    PlayerCall("GetPlayerInfo", rule, std::move(callback));
}

// Consumables other than mana and power charges are passed over by the rule, yet the client still
// gets its answer. A charge reported here is also counted in the rules' chargesTaken, so that
// FinishMatch does not take it from the stock a second time.
void DummyServerAdapter::ConsumableUsed(ConsumableConstants consumable, PlayerCallback callback) {
    // Its reply starts with no pending rewards, as every other one does: the client adds those of
    // each reply to what it holds, so the previous call's would be celebrated twice.
    const auto rule = [=](OfflineRules& rules) { rules.UseConsumable(consumable); };
    PlayerCall("", rule, std::move(callback), "ConsumableUsed");
}

// The match id goes unused, since the rules keep the state of one match at a time. The order of
// the two reports matters: gold is paid for the health left in the first and for the damage seen
// in the second.
void DummyServerAdapter::FinishMatch(const Guid& /*MatchId*/,
                                     const dto::CoreGame::CoreGamePlayerReport& local,
                                     const dto::CoreGame::CoreGamePlayerReport& remote,
                                     PlayerCallback callback) {
    // Capturing by value copies both reports out of their reference parameters, so the rule stays
    // valid even if it runs after the caller's reports are gone. The other rules with arguments
    // rely on the same copy.
    const auto rule = [=](OfflineRules& rules) { rules.FinishMatch(local, remote); };
    PlayerCall("FinishMatch", rule, std::move(callback));
}

// Pays one extra token, whatever the match itself paid; the rule does not look the game up, hence
// the unused id.
void DummyServerAdapter::DoubleUpGameOver(const Guid& /*gameID*/, PlayerCallback callback) {
    const auto rule = [](OfflineRules& rules) { rules.DoubleUp(); };
    PlayerCall("DoubleUpGameOver", rule, std::move(callback));
}

// A hero id that the design data does not know costs nothing and adds nothing; the player is then
// answered with the balance as it was.
void DummyServerAdapter::PurchaseGorath(int gorathId, GameCurrencyConstants currencyType,
                                        PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.PurchaseGorath(gorathId, currencyType); };
    PlayerCall("PurchaseGorath", rule, std::move(callback));
}

// On success the rule also selects the new skin and its hero, so the reply can show a different
// selected hero than before. An unknown skin makes the rule throw std::out_of_range, where
// PurchaseGorath returns quietly.
void DummyServerAdapter::PurchaseOutfit(int gorathId, int skinId,
                                        GameCurrencyConstants currencyType,
                                        PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.PurchaseOutfit(gorathId, skinId, currencyType);
    };
    PlayerCall("PurchaseOutfit", rule, std::move(callback));
}

// The price is not fixed design data: it is read from the player's skin, where wins with that skin
// selected have been lowering it.
void DummyServerAdapter::PurchaseIsland(int gorathId, int skinId,
                                        GameCurrencyConstants currencyType,
                                        PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.PurchaseIsland(gorathId, skinId, currencyType);
    };
    PlayerCall("PurchaseIsland", rule, std::move(callback));
}

// The rule uses the id as a position in the list of consumable bundles, so reordering that list
// changes what an id buys. WatchVideoBundle, by contrast, searches for a matching BundleId.
void DummyServerAdapter::PurchaseBundle(int bundleId, GameCurrencyConstants currencyType,
                                        PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.PurchaseBundle(bundleId, currencyType); };
    PlayerCall("PurchaseBundle", rule, std::move(callback));
}

// The product text serves twice in the rule: it finds the offer that sets the price, and it
// becomes the AncientBoxId of the reward placed in the store rewards.
void DummyServerAdapter::PurchaseAncientBox(const std::string& product,
                                            GameCurrencyConstants currencyType,
                                            PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.PurchaseAncientBox(product, currencyType); };
    PlayerCall("PurchaseAncientBox", rule, std::move(callback));
}

// Takes no currency, because the design step decides the cost: the ancient's own tokens, plus gold
// where the step lists a gold price.
void DummyServerAdapter::PurchaseAncientUpgrade(int ancientId, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.PurchaseAncientUpgrade(ancientId); };
    PlayerCall("PurchaseAncientUpgrade", rule, std::move(callback));
}

// Mana and power charges share one rule and differ just in the kind passed on. The cost is the
// amount times the unit price, so 5 charges at 20 each take 100.
void DummyServerAdapter::PurchaseManaCharges(int amount, GameCurrencyConstants currencyType,
                                             PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.PurchaseCharges(ConsumableConstants::ManaCharge, amount, currencyType);
    };
    PlayerCall("PurchaseManaCharges", rule, std::move(callback));
}

void DummyServerAdapter::PurchasePowerCharges(int amount, GameCurrencyConstants currencyType,
                                              PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.PurchaseCharges(ConsumableConstants::PowerCharge, amount, currencyType);
    };
    PlayerCall("PurchasePowerCharges", rule, std::move(callback));
}

// The currency comes first here but second in the rule, so keep an eye on the order when changing
// either signature.
void DummyServerAdapter::Upgrade(GameCurrencyConstants currencyType, UpgradeablesConstants upgrade,
                                 PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.Upgrade(upgrade, currencyType); };
    PlayerCall("Upgrade " + ToText(upgrade), rule, std::move(callback));
}

// Costs no currency. An id that matches neither a listed video bundle nor the main screen's makes
// the rule throw std::out_of_range.
void DummyServerAdapter::WatchVideoBundle(int bundleId, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.WatchVideoBundle(bundleId); };
    PlayerCall("WatchVideoBundle", rule, std::move(callback));
}

void DummyServerAdapter::ClaimOneTime(const std::string& code, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.ClaimOneTime(code); };
    PlayerCall("ClaimOneTime", rule, std::move(callback));
}

// The flag changes the size of the reward, not the right to it: without an available reward the
// rule pays nothing and merely refreshes the challenge.
void DummyServerAdapter::ClaimDailyChallengeReward(bool withVideo, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.ClaimDailyChallengeReward(withVideo); };
    PlayerCall("ClaimDailyChallengeReward", rule, std::move(callback));
}

// Choosing a hero the player does not own leaves the selection as it was, and the reply tells the
// client so.
void DummyServerAdapter::SelectGorath(int gorathId, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.SelectGorath(gorathId); };
    PlayerCall("SelectGorath", rule, std::move(callback));
}

// The map goes from hero id to skin id. Pairs naming a hero or skin that is not owned are skipped
// singly, so the rest of the selection still takes effect.
void DummyServerAdapter::SelectOutfits(const OrderedMap<int, int>& skinSelects,
                                       PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.SelectOutfits(skinSelects); };
    PlayerCall("SelectOutfits", rule, std::move(callback));
}

// The list replaces the hero's whole skill tree, with the position in it as the row; an empty list
// therefore clears the tree.
void DummyServerAdapter::SelectSkills(int gorathId, const std::vector<int>& skillSelections,
                                      PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.SelectSkills(gorathId, skillSelections); };
    PlayerCall("SelectSkills", rule, std::move(callback));
}

// Both sets are complete replacements, not additions: passing an empty set makes every unit or
// spell of that hero selected again.
void DummyServerAdapter::DeSelectUnitsAndSpells(int gorathId, const std::set<int>& unitDeselections,
                                                const std::set<int>& spellDeselections,
                                                PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.Deselect(gorathId, unitDeselections, spellDeselections);
    };
    PlayerCall("DeSelectUnitsAndSpells", rule, std::move(callback));
}

void DummyServerAdapter::AddSeenTip(const std::string& tip, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) { rules.player.TipsSeen.push_back(tip); };
    PlayerCall("AddSeenTip: " + tip, rule, std::move(callback));
}

void DummyServerAdapter::UpdateName(const std::string& name, PlayerCallback callback) {
    // The social bonus is taken up by the rule itself, so that a name change that fails or is
    // repeated leaves the service as the rule found it.
    const auto rule = [=](OfflineRules& rules) { rules.UpdateName(name); };
    PlayerCall("UpdateName", rule, std::move(callback));
}

// Goes to DelayCall directly instead of through PlayerCall, and so has to do its own logging,
// clearing of rewards and conversion of the player.
void DummyServerAdapter::UpdateFacebookFriends(const std::vector<std::string>& facebookFriendIds,
                                               PlayerCallback callback) {
    Log::Info("UpdateFacebookFriends");
    const auto rule = [=](OfflineRules& rules) {
        // Emptied like every other reply's, or the previous call's rewards would come twice.
        rules.ResetRewards();
        rules.UpdateFacebookFriends(facebookFriendIds);
    };
    // The friends' ids are not worth a copy of the whole player in the log.
    DelayCall(rule, [this, callback](const DownloadResult& result) {
        // The player is read when the reply is delivered, not when the request is made. The lambda
        // holds this, so the adapter must still exist at that moment.
        SafeInvoke(callback, result, Gamedata()->Convert(&rules().player));
    });
}

// Writes the balance directly instead of granting a reward, and marks the player as a buyer just
// as a credited store purchase does.
void DummyServerAdapter::AddCheatGold(int amount, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.Balance(GameCurrencyConstants::Gold) += amount;
        rules.player.MadeAnyInAppPurchase = true;
    };
    PlayerCall("AddCheatGold", rule, std::move(callback));
}

// Unlike the gold cheat, this leaves MadeAnyInAppPurchase untouched.
void DummyServerAdapter::AddCheatSkinTokens(int amount, PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.Balance(GameCurrencyConstants::Token) += amount;
    };
    PlayerCall("AddCheatSkinTokens", rule, std::move(callback));
}

// Pays through AddRewards into the core game's reward list, so the amount reaches the client as a
// reward and not as a silent change of a number. The rule uses, and thus captures, type and amount
// alone; the string view logLine does not have to outlive this call.
void DummyServerAdapter::Grant(std::string_view logLine, dto::Common::RewardType type, int amount,
                               PlayerCallback callback) {
    const auto rule = [=](OfflineRules& rules) {
        rules.AddRewards(rules.player.Rewards.CoreGame, {{.type = type, .amount = amount}});
    };
    PlayerCall(logLine, rule, std::move(callback));
}

void DummyServerAdapter::AddCheatExperience(int amount, PlayerCallback callback) {
    Grant("AddCheatExperience", dto::Common::RewardType::Experience, amount, std::move(callback));
}

void DummyServerAdapter::AddCheatBattlePoints(int amount, PlayerCallback callback) {
    Grant("AddCheatBattlePoints", dto::Common::RewardType::BattlePoint, amount,
          std::move(callback));
}

void DummyServerAdapter::AddCheatExperienceBooster(int amount, PlayerCallback callback) {
    Grant("AddCheatExperienceBooster", dto::Common::RewardType::ExperienceBooster, amount,
          std::move(callback));
}

void DummyServerAdapter::AddCheatBattlePointBooster(int amount, PlayerCallback callback) {
    Grant("AddCheatBattlePointBooster", dto::Common::RewardType::BattlePointBooster, amount,
          std::move(callback));
}

}  // namespace gorath
