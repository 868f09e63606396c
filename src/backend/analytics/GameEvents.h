#pragma once

#include <string>

#include "gamedata/shop/ShopProducts.h"
#include "platform/sdk/EventSdk.h"

namespace gorath {

struct BattleReport;
class DownloadResult;
class Request;
struct Rewards;

/// The one place that names the game's analytics events and their parameters. Only the LIVE and
/// STAGING environments report, apart from consent, which all do. Main thread only.
namespace GameEvents {

/// What every statistics event starts with: the device, the player and their A/B tests.
EventParameters GetDefaultHeaders();

void LogSessionEvent(bool isStart);
void LogConsentEvent(const std::string& analyticsEventName, const std::string& attributionEventName,
                     const std::string& parameterName);
void ABSkipTutorial(int match);
void LogBattleReport(const BattleReport& report);

// The economy
void LogInAppPurchaseEvent(const ShopProducts::IShopProduct& product);
void LogSpentEvent(const std::string& productName, const std::string& description,
                   const std::string& currencyType, const std::string& amount,
                   const std::string& cost);
void LogWatchVideoForRewardEvent(const std::string& productName, const std::string& description,
                                 const std::string& amount);
/// One event for each currency, consumable, box and ancient token that was earned or won.
void LogIncomeEvent(const Rewards& rewards);

// Failures
void LogError(const DownloadResult& result, const Request& request);
void LogCDNDownloadFail(const std::string& errorMessage);
void LogRoomPlayerDisconnected(const std::string& msg);
void LogRoomConnectionFail(const std::string& cause);

}  // namespace GameEvents
}  // namespace gorath
