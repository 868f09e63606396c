#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "gamedata/meta/MetaConstants.h"
#include "service/DownloadResult.h"

namespace gorath {

struct AI;
class GameData;
struct Guid;
class INotificationSubscriptionServer;
struct LeaderBoard;
struct LocalPlayer;
struct Product;
struct Purchase;
enum class VexloAuthError;
namespace dto::CoreGame {
struct CoreGamePlayerReport;
}

using PlayerCallback = Action<const DownloadResult&, const std::shared_ptr<LocalPlayer>&>;
using GameDataCallback = Action<const DownloadResult&, const std::shared_ptr<GameData>&>;
using AiCallback = Action<const DownloadResult&, const AI&>;
using LeaderBoardCallback = Action<const DownloadResult&, const LeaderBoard&>;
using ProductsCallback = Action<const DownloadResult&, const std::vector<Product>&>;

/// The game service, which keeps the player and applies the economy's rules. Held by `shared_ptr`.
///
/// An operation returns at once, and its callback, which is optional, runs once on the main thread.
/// Failures are results, not exceptions; what comes with any result but `Success` means nothing.
class IServerAdapter {
public:
    virtual ~IServerAdapter() = default;

    /// The service's clock, in local time.
    virtual DateTime ServerTime() const = 0;

    /// While this is not `Success`, requests do nothing and are answered with it.
    const DownloadResult& TestDownloadResult() const { return forcedResult; }
    virtual void SetTestDownloadResult(const DownloadResult& result) { forcedResult = result; }

    /// The read model with which replies are converted.
    const std::shared_ptr<GameData>& Gamedata() const { return gameData; }
    void SetGamedata(std::shared_ptr<GameData> data) { gameData = std::move(data); }

    virtual void Authenticate(Action<bool, VexloAuthError> handler) = 0;
    virtual void DetachFacebook(Action<> callback) = 0;
    virtual void GetPlayerInfo(PlayerCallback callback) = 0;
    virtual void GetAiInfo(AiCallback callback) = 0;
    virtual void PurchaseGorath(int gorathId, GameCurrencyConstants currencyType,
                                PlayerCallback callback) = 0;
    virtual void PurchaseBundle(int bundleId, GameCurrencyConstants currencyType,
                                PlayerCallback callback) = 0;
    virtual void PurchaseAncientBox(const std::string& product, GameCurrencyConstants currencyType,
                                    PlayerCallback callback) = 0;
    virtual void PurchaseAncientUpgrade(int ancientId, PlayerCallback callback) = 0;
    virtual void WatchVideoBundle(int bundleId, PlayerCallback callback) = 0;
    virtual void PurchaseOutfit(int gorathId, int skinId, GameCurrencyConstants currencyType,
                                PlayerCallback callback) = 0;
    /// From hero id to skin index.
    virtual void SelectOutfits(const OrderedMap<int, int>& skinSelects,
                               PlayerCallback callback) = 0;
    /// Also installs the design data in the `StaticDataManager`.
    virtual void GetGameSettings(GameDataCallback callback) = 0;
    virtual void PurchaseManaCharges(int amount, GameCurrencyConstants currencyType,
                                     PlayerCallback callback) = 0;
    virtual void PurchasePowerCharges(int amount, GameCurrencyConstants currencyType,
                                      PlayerCallback callback) = 0;
    virtual void SelectGorath(int gorathId, PlayerCallback callback) = 0;
    /// For each row of the tree 0 or 1, or -1 for no choice.
    virtual void SelectSkills(int gorathId, const std::vector<int>& skillSelections,
                              PlayerCallback callback) = 0;
    virtual void PurchaseIsland(int gorathId, int skinId, GameCurrencyConstants currencyType,
                                PlayerCallback callback) = 0;
    virtual void DeSelectUnitsAndSpells(int gorathId, const std::set<int>& unitDeselections,
                                        const std::set<int>& spellDeselections,
                                        PlayerCallback callback) = 0;
    /// A negative id stands for no ancient unit.
    virtual void StartMatch(int AncientUnitId, PlayerCallback callback) = 0;
    virtual void FinishMatch(const Guid& MatchId, const dto::CoreGame::CoreGamePlayerReport& local,
                             const dto::CoreGame::CoreGamePlayerReport& remote,
                             PlayerCallback callback) = 0;
    virtual void ClaimOneTime(const std::string& code, PlayerCallback callback) = 0;
    virtual void ClaimDailyChallengeReward(bool withideo, PlayerCallback callback) = 0;
    virtual void DoubleUpGameOver(const Guid& gameID, PlayerCallback callback) = 0;
    virtual void AddSeenTip(const std::string& tip, PlayerCallback callback) = 0;
    virtual void UpdateFacebookFriends(const std::vector<std::string>& facebookFriendIds,
                                       PlayerCallback callback) = 0;
    virtual void UpdateName(const std::string& name, PlayerCallback callback) = 0;
    virtual void Upgrade(GameCurrencyConstants currencyType, UpgradeablesConstants upgrade,
                         PlayerCallback callback) = 0;
    // For developers, up to `SetTutorial`.
    virtual void AddCheatGold(int amount, PlayerCallback callback) = 0;
    virtual void AddCheatBattlePoints(int amount, PlayerCallback callback) = 0;
    virtual void AddCheatSkinTokens(int amount, PlayerCallback callback) = 0;
    virtual void AddCheatExperience(int experienceAmount, PlayerCallback callback) = 0;
    virtual void AddCheatExperienceBooster(int amount, PlayerCallback callback) = 0;
    virtual void AddCheatBattlePointBooster(int amount, PlayerCallback callback) = 0;
    virtual void SetTutorial(int step, PlayerCallback callback) = 0;
    virtual void RequestIAPProducts(const std::string& deviceId, ProductsCallback callback) = 0;

    // How the service credits a store purchase is ours to choose; it sits beside the store's
    // product list.
    /// The error code of a `Failure` that refuses a store purchase for good: a product the service
    /// does not sell, a receipt it does not accept, or a transaction it has credited before.
    static constexpr int STORE_PURCHASE_REFUSED = 6040;
    /// Credits what the store has been paid for. `Success` comes with the player who has the
    /// product; a refusal is `Failure` with `STORE_PURCHASE_REFUSED`. Each transaction id is
    /// credited once, however often it is sent.
    virtual void CreditStorePurchase(const Purchase& purchase, PlayerCallback callback) = 0;

    virtual std::shared_ptr<INotificationSubscriptionServer>
    GetNotificationSubscriptionServer() = 0;
    virtual void ConsumableUsed(ConsumableConstants consumable, PlayerCallback callback) = 0;
    virtual void GetGlobalLeaderBoard(LeaderBoardCallback callback) = 0;
    virtual void GetCountryLeaderBoard(const std::string& country,
                                       LeaderBoardCallback callback) = 0;

private:
    DownloadResult forcedResult = DownloadResult::Success;
    std::shared_ptr<GameData> gameData;
};

}  // namespace gorath
