#pragma once

#include <source_location>

#include "service/IServerAdapter.h"

namespace gorath {

/// Holds the game service's place until start-up has chosen one. It gives the built-in design data,
/// before the call returns; asking it for anything else is a bug, and throws `std::logic_error`.
class DefaultServer : public IServerAdapter {
public:
    DateTime ServerTime() const override { return DateTime::MinValue; }

    void Authenticate(Action<bool, VexloAuthError>) override { Refuse(); }
    void DetachFacebook(Action<>) override { Refuse(); }
    void GetGameSettings(GameDataCallback callback) override;
    void GetPlayerInfo(PlayerCallback) override { Refuse(); }
    void RequestIAPProducts(const std::string&, ProductsCallback) override { Refuse(); }
    std::shared_ptr<INotificationSubscriptionServer> GetNotificationSubscriptionServer() override {
        Refuse();
    }

    void GetAiInfo(AiCallback) override { Refuse(); }
    void StartMatch(int, PlayerCallback) override { Refuse(); }
    void ConsumableUsed(ConsumableConstants, PlayerCallback) override { Refuse(); }
    void FinishMatch(const Guid&, const dto::CoreGame::CoreGamePlayerReport&,
                     const dto::CoreGame::CoreGamePlayerReport&, PlayerCallback) override {
        Refuse();
    }
    void DoubleUpGameOver(const Guid&, PlayerCallback) override { Refuse(); }

    void PurchaseGorath(int, GameCurrencyConstants, PlayerCallback) override { Refuse(); }
    void PurchaseOutfit(int, int, GameCurrencyConstants, PlayerCallback) override { Refuse(); }
    void PurchaseIsland(int, int, GameCurrencyConstants, PlayerCallback) override { Refuse(); }
    void PurchaseBundle(int, GameCurrencyConstants, PlayerCallback) override { Refuse(); }
    void PurchaseAncientBox(const std::string&, GameCurrencyConstants, PlayerCallback) override {
        Refuse();
    }
    void PurchaseAncientUpgrade(int, PlayerCallback) override { Refuse(); }
    void PurchaseManaCharges(int, GameCurrencyConstants, PlayerCallback) override { Refuse(); }
    void PurchasePowerCharges(int, GameCurrencyConstants, PlayerCallback) override { Refuse(); }
    void Upgrade(GameCurrencyConstants, UpgradeablesConstants, PlayerCallback) override {
        Refuse();
    }
    void CreditStorePurchase(const Purchase&, PlayerCallback) override { Refuse(); }

    void WatchVideoBundle(int, PlayerCallback) override {}
    void ClaimOneTime(const std::string&, PlayerCallback) override { Refuse(); }
    void ClaimDailyChallengeReward(bool, PlayerCallback) override { Refuse(); }

    void SelectGorath(int, PlayerCallback) override { Refuse(); }
    void SelectOutfits(const OrderedMap<int, int>&, PlayerCallback) override { Refuse(); }
    void SelectSkills(int, const std::vector<int>&, PlayerCallback) override { Refuse(); }
    void DeSelectUnitsAndSpells(int, const std::set<int>&, const std::set<int>&,
                                PlayerCallback) override {
        Refuse();
    }
    void AddSeenTip(const std::string&, PlayerCallback) override { Refuse(); }
    void UpdateName(const std::string&, PlayerCallback) override { Refuse(); }
    void UpdateFacebookFriends(const std::vector<std::string>&, PlayerCallback) override {
        Refuse();
    }

    void GetGlobalLeaderBoard(LeaderBoardCallback) override { Refuse(); }
    void GetCountryLeaderBoard(const std::string&, LeaderBoardCallback) override { Refuse(); }

    void AddCheatGold(int, PlayerCallback) override { Refuse(); }
    void AddCheatSkinTokens(int, PlayerCallback) override { Refuse(); }
    void AddCheatExperience(int, PlayerCallback) override { Refuse(); }
    void AddCheatBattlePoints(int, PlayerCallback) override { Refuse(); }
    void AddCheatExperienceBooster(int, PlayerCallback) override { Refuse(); }
    void AddCheatBattlePointBooster(int, PlayerCallback) override { Refuse(); }
    void SetTutorial(int, PlayerCallback) override { Refuse(); }

private:
    [[noreturn]] static void Refuse(std::source_location caller = std::source_location::current());
};

}  // namespace gorath
