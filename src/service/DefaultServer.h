#pragma once

#include "service/IServerAdapter.h"

namespace gorath {

/// The calls that the stand-in refuses: every call of `IServerAdapter` but the clock, the design
/// data and the video bundle. Each row is `CALL(return type, name, (parameter types))`; a call
/// added to the interface without a row leaves `DefaultServer` abstract, and so fails the build.
#define GORATH_REFUSED_SERVICE_CALLS(CALL)                                                        \
    CALL(void, Authenticate, (Action<bool, VexloAuthError>))                                      \
    CALL(void, DetachFacebook, (Action<>))                                                        \
    CALL(void, GetPlayerInfo, (PlayerCallback))                                                   \
    CALL(void, RequestIAPProducts, (const std::string&, ProductsCallback))                        \
    CALL(std::shared_ptr<INotificationSubscriptionServer>, GetNotificationSubscriptionServer, ()) \
    CALL(void, GetAiInfo, (AiCallback))                                                           \
    CALL(void, StartMatch, (int, PlayerCallback))                                                 \
    CALL(void, ConsumableUsed, (ConsumableConstants, PlayerCallback))                             \
    CALL(void, FinishMatch,                                                                       \
         (const Guid&, const dto::CoreGame::CoreGamePlayerReport&,                                \
          const dto::CoreGame::CoreGamePlayerReport&, PlayerCallback))                            \
    CALL(void, DoubleUpGameOver, (const Guid&, PlayerCallback))                                   \
    CALL(void, PurchaseGorath, (int, GameCurrencyConstants, PlayerCallback))                      \
    CALL(void, PurchaseOutfit, (int, int, GameCurrencyConstants, PlayerCallback))                 \
    CALL(void, PurchaseIsland, (int, int, GameCurrencyConstants, PlayerCallback))                 \
    CALL(void, PurchaseBundle, (int, GameCurrencyConstants, PlayerCallback))                      \
    CALL(void, PurchaseAncientBox, (const std::string&, GameCurrencyConstants, PlayerCallback))   \
    CALL(void, PurchaseAncientUpgrade, (int, PlayerCallback))                                     \
    CALL(void, PurchaseManaCharges, (int, GameCurrencyConstants, PlayerCallback))                 \
    CALL(void, PurchasePowerCharges, (int, GameCurrencyConstants, PlayerCallback))                \
    CALL(void, Upgrade, (GameCurrencyConstants, UpgradeablesConstants, PlayerCallback))           \
    CALL(void, CreditStorePurchase, (const Purchase&, PlayerCallback))                            \
    CALL(void, ClaimOneTime, (const std::string&, PlayerCallback))                                \
    CALL(void, ClaimDailyChallengeReward, (bool, PlayerCallback))                                 \
    CALL(void, SelectGorath, (int, PlayerCallback))                                               \
    CALL(void, SelectOutfits, (const OrderedMap<int, int>&, PlayerCallback))                      \
    CALL(void, SelectSkills, (int, const std::vector<int>&, PlayerCallback))                      \
    CALL(void, DeSelectUnitsAndSpells,                                                            \
         (int, const std::set<int>&, const std::set<int>&, PlayerCallback))                       \
    CALL(void, AddSeenTip, (const std::string&, PlayerCallback))                                  \
    CALL(void, UpdateName, (const std::string&, PlayerCallback))                                  \
    CALL(void, UpdateFacebookFriends, (const std::vector<std::string>&, PlayerCallback))          \
    CALL(void, GetGlobalLeaderBoard, (LeaderBoardCallback))                                       \
    CALL(void, GetCountryLeaderBoard, (const std::string&, LeaderBoardCallback))                  \
    CALL(void, AddCheatGold, (int, PlayerCallback))                                               \
    CALL(void, AddCheatSkinTokens, (int, PlayerCallback))                                         \
    CALL(void, AddCheatExperience, (int, PlayerCallback))                                         \
    CALL(void, AddCheatBattlePoints, (int, PlayerCallback))                                       \
    CALL(void, AddCheatExperienceBooster, (int, PlayerCallback))                                  \
    CALL(void, AddCheatBattlePointBooster, (int, PlayerCallback))                                 \
    CALL(void, SetTutorial, (int, PlayerCallback))

/// Holds the game service's place until start-up has chosen one. It gives the built-in design data,
/// before the call returns; asking it for anything else is a bug, and throws `std::logic_error`.
///
/// Its `TestDownloadResult` starts as `Success`, as on every service: a result is never absent
/// here, and `Success` forces nothing, which is all that an unset one could mean.
class DefaultServer : public IServerAdapter {
public:
    /// The earliest date until set.
    DateTime ServerTime() const override { return serverTime; }
    void SetServerTime(DateTime time) { serverTime = time; }

    void GetGameSettings(GameDataCallback callback) override;
    /// Does nothing, and never answers.
    void WatchVideoBundle(int, PlayerCallback) override {}

#define GORATH_REFUSE(Return, name, params) \
    Return name params override { Refuse(__func__); }
    GORATH_REFUSED_SERVICE_CALLS(GORATH_REFUSE)
#undef GORATH_REFUSE

private:
    [[noreturn]] static void Refuse(const char* call);

    DateTime serverTime = DateTime::MinValue;
};

}  // namespace gorath
