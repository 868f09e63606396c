/*
 * Plays the online service in memory, on a state that the adapters of one world share. A call goes
 * through DelayCall into one queue. At its turn Transact runs its rule on a worker against a copy
 * of the state and puts the copy back if nothing was thrown; after a pause the completion answers
 * the caller and the next call may start. PlayerCall adds a request id, so that a repeat is not
 * applied twice, and answers with the player. What a rule finds out besides the state reaches its
 * completion through a shared pointer that both capture.
 */
#include "service/offline/DummyServerAdapter.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/auth/IVexloAuth.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "engine/scene/ContentFiles.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/flow/Wait.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/purchases/Product.h"
#include "platform/purchases/Purchase.h"
#include "service/CurrentAbPercentages.h"
#include "service/GorathJsonSerializer.h"
#include "service/RequestIds.h"
#include "service/model/LeaderBoard.h"
#include "service/offline/OfflineRules.h"
#include "service/records/FakePlayerResponse.h"

namespace gorath {
namespace {

struct OfflineService {
    /// Seeded from a copy of the world's generator, so that a call cannot change a match.
    OfflineRules rules{RandomGenerator(Random::generator()).Next()};
    ActionQueue queue;
    bool loseNextAnswer = false;
};

void AfterLatency(Action<> action) {
    Wait::For(Globals::LOCALSERVER_DELAY)
        .ScaledSeconds()
        .ThenInvoke(std::move(action))
        .StartCoroutine();
}

/// Applies the rule to a copy of the service's state, and keeps the copy unless it throws.
void Transact(Action<OfflineRules&> rule, Action<bool> onDone) {
    // The optional is both the copy and the verdict: a rule that throws leaves it empty. The
    // worker and the completion share it.
    const auto draft = std::make_shared<std::optional<OfflineRules>>(DummyServerAdapter::rules());
    const auto work = [draft, rule = std::move(rule)] {
        try {
            SafeInvoke(rule, **draft);
        } catch (const std::exception& error) {
            Log::Error(std::string("The offline service refused a call: ") + error.what());
            draft->reset();
        }
    };
    ThreadPooling::QueueUserWorkItem(work, [draft, onDone = std::move(onDone)] {
        if (*draft) DummyServerAdapter::rules() = std::move(**draft);
        // Moving the value out leaves the optional engaged, so this is still true after a rule
        // that succeeded.
        onDone(draft->has_value());
    });
}

/// Replies are long, so only developers see them.
void LogReply(const auto& record) {
    if (Globals::devMode()) Log::Info(ToJson(record).ToString());
}

Product DummyProduct(const char* id, int gold, int tokens, const char* icon, const char* token,
                     const char* title) {
    Product product;
    product.iapIdentifier = product.storeItemIdentifier = id;
    product.goldPayout = gold;
    product.tokenPayout = tokens;
    product.gorathIdentifier = -1;
    product.icon = icon;
    product.token = token;
    product.localizedTitleId = title;
    return product;
}

// CreditStorePurchase searches this same list, so what is offered here can be credited. The ids
// must stay distinct, as that search stops at the first match.
std::vector<Product> DummyProducts() {
    return {
        DummyProduct("DummyProduct2", 100, 0, "icon_iap_pack2", "token2", "IAP_COINTIER1_TITLE"),
        DummyProduct("DummyProduct", 1000, 0, "icon_iap_pack1", "token1", "IAP_COINTIER2_TITLE"),
        DummyProduct("DummyProduct3", 0, 111, "token_large", "token3", "IAP_RUNETIER1_TITLE"),
        DummyProduct("DummyProduct4", 100000, 111, "icon_iap_pack3", "token4",
                     "IAP_COINTIER4_TITLE"),
        DummyProduct("DummyProduct5", 1000000, 0, "icon_iap_pack4", "token5",
                     "IAP_COINTIER1_TITLE"),
    };
}

/// What a player has been shown by the time they have won that many tutorial matches. The last
/// match's tips are still to come, unless the tutorial is over.
std::vector<std::string> TipsSeenAfter(int matches, const OfflineRules& rules) {
    std::vector<std::string> tips;
    const auto add = [&tips](const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            // Each key later becomes a queued AddSeenTip call, so a duplicate would cost one more
            // wait.
            if (std::ranges::count(tips, key) == 0) tips.push_back(key);
        }
    };
    // For 3 matches this reads the unlocks of matches 0 and 1; for 0 or 1 it reads none.
    for (int i = 0; i < matches - 1; ++i) {
        for (const auto& unlock : rules.staticGameData->tutorialMatches[i]->uiUnlockData)
            add(unlock.tipsIDs);
    }
    if (matches == rules.tutorialLength()) add(OfflineRules::TipsOfTheTutorial());
    return tips;
}

}  // namespace

OfflineRules& DummyServerAdapter::rules() {
    return World::Get<OfflineService>().rules;
}

bool DummyServerAdapter::HasCallsUnderWay() {
    return World::Get<OfflineService>().queue.isRunning();
}

// Goes through the queue because a running call holds a copy with the old `clockAhead`, and
// putting that copy back would undo a direct change. Spans add up: two of one hour move the clock
// on by two.
void DummyServerAdapter::PassTime(TimeSpan span) {
    World::Get<OfflineService>().queue.AddAndRunSequentially([span](const Action<>& next) {
        rules().clockAhead += span;
        next();
    });
}

// Replies are converted through Gamedata(), so an empty one is installed until GetGameSettings has
// read the real one.
DummyServerAdapter::DummyServerAdapter() {
    SetGamedata(std::make_shared<GameData>());
}

DateTime DummyServerAdapter::ServerTime() const {
    return rules().Now();
}

// The adapter must already be owned by a shared_ptr, or shared_from_this throws. `self` keeps it
// alive while the call waits for its turn.
void DummyServerAdapter::DelayCall(Rule process, Completion onComplete) {
    const auto call = [self = shared_from_this(), process, onComplete](const Action<>& next) {
        // The result is settled when the call's turn comes, as a request is sent or not: a call
        // failed on purpose stays failed if the failures end while it waits, and one whose rules
        // have run is not reported failed if they begin, which would have the caller repeat it.
        const auto answer = [onComplete, next](DownloadResult result) {
            AfterLatency([=] {
                // The caller is answered before `next`, because completions read rules(): they
                // must see the state that this call left, not what a later one has made of it.
                RunGuarded(nullptr, [&] { onComplete(result); });
                next();
            });
        };
        const DownloadResult forced = self->TestDownloadResult();
        if (forced != DownloadResult::Success) return answer(forced);
        // Reading the flag also clears it, so one call is affected. A call with a forced failure
        // returns above and leaves the flag for the one after it.
        const bool lost = std::exchange(World::Get<OfflineService>().loseNextAnswer, false);
        Transact(process, [answer, lost](bool isSound) {
            if (lost) return answer(DownloadResult::TimedOut);
            answer(isSound ? DownloadResult::Success : DownloadResult::Failure);
        });
    };
    World::Get<OfflineService>().queue.AddAndRunSequentially(call);
}

// The flag is read when a call's turn comes, so it may strike one that is already waiting in the
// queue.
void DummyServerAdapter::LoseNextAnswer() {
    World::Get<OfflineService>().loseNextAnswer = true;
}

void DummyServerAdapter::PlayerCall(std::string_view logLine, Rule rule, PlayerCallback callback,
                                    std::string_view kind) {
    if (!logLine.empty()) Log::Info(logLine);
    std::string request(kind.empty() ? logLine : kind);
    // The id is taken now and not when the call's turn comes: RequestIds::Repeat recognises a
    // repeat only while the retry itself is running, and the queue may start this call long after
    // that.
    std::string id = RequestIds::Take(request);
    DelayCall([rule = std::move(rule), id](OfflineRules& rules) { rules.ApplyOnce(id, rule); },
              [this, request = std::move(request), id,
               callback = std::move(callback)](const DownloadResult& result) {
                  // Noted before the caller hears of it, so that a retry started from the callback
                  // already finds the id.
                  RequestIds::Answered(request, id, result);
                  AnswerWithPlayer(result, callback);
              });
}

// The player is passed along with a failure too, so a callback has to look at `result` to tell the
// two apart.
void DummyServerAdapter::AnswerWithPlayer(const DownloadResult& result,
                                          const PlayerCallback& callback) const {
    LogReply(rules().player);
    SafeInvoke(callback, result, Gamedata()->Convert(&rules().player));
}

// Answers at once, inside the call, without the queue or the wait.
void DummyServerAdapter::Authenticate(Action<bool, VexloAuthError> handler) {
    SafeInvoke(handler, true, VexloAuthError::Unknown);
}

void DummyServerAdapter::DetachFacebook(Action<> callback) {
    Log::Info("DetachFacebook");
    DelayCall([](OfflineRules& rules) { rules.facebookBonus = 0; },
              [callback](const DownloadResult&) { SafeInvoke(callback); });
}

void DummyServerAdapter::GetGameSettings(GameDataCallback callback) {
    Log::Info("GetGameSettings");
    // The resource is read here and parsed on the worker; a missing one fails the call.
    const std::string path = std::string(StaticDataManager::textAssetPath) + ".json";
    const auto text = std::make_shared<const std::optional<std::string>>(ContentFiles::Read(path));
    const auto readModel = std::make_shared<std::shared_ptr<GameData>>();
    // `readModel` is set by the last step, so a throw while parsing or converting leaves it null.
    // The A/B percentages are read here, before the call is queued.
    const auto read = [text, readModel, abTests = CurrentAbPercentages()](OfflineRules& rules) {
        if (!*text) throw std::runtime_error("There is no design data to read");
        rules.TakeDesignData(std::make_shared<StaticGameData>(
            GorathJsonSerializer::DeserializeObject<StaticGameData>(**text,
                                                                    TypeNameHandling::Objects)));
        *readModel = GameData::Convert(rules.staticGameData, abTests);
    };
    DelayCall(read, [this, readModel, callback](const DownloadResult& result) {
        // Only design data that this call has read is installed: after a failure the service may
        // still hold none, and installing that would leave the game without any.
        if (*readModel) {
            SetGamedata(*readModel);
            StaticDataManager::instance()->Init(rules().staticGameData);
        }
        SafeInvoke(callback, result, std::shared_ptr(Gamedata()));
    });
}

void DummyServerAdapter::RequestIAPProducts(const std::string& /*deviceId*/,
                                            ProductsCallback callback) {
    // Each answer gets its own copy of the five products, so a caller that edits them cannot
    // change the next answer.
    DelayCall({}, [callback](const DownloadResult& result) {
        SafeInvoke(callback, result, DummyProducts());
    });
}

void DummyServerAdapter::CreditStorePurchase(const Purchase& purchase, PlayerCallback callback) {
    Log::Info("CreditStorePurchase " + purchase.ProductId);
    // A refusal is not an exception: the rule ends normally and its copy is kept, so the call
    // reports Success and only this flag tells the completion otherwise.
    const auto refused = std::make_shared<bool>(false);
    const auto credit = [purchase, refused](OfflineRules& rules) {
        rules.ResetRewards();
        const std::vector<Product> products = DummyProducts();
        // `sold` points into `products`, so the list has to be a named local that lives as long as
        // it does.
        const auto sold = std::ranges::find(products, purchase.ProductId, &Product::iapIdentifier);
        *refused = sold == products.end() ||
                   !rules.CreditStorePurchase(*sold, purchase.transactionIdentifier);
    };
    DelayCall(credit, [this, refused, callback](const DownloadResult& result) {
        if (result != DownloadResult::Success || !*refused)
            return AnswerWithPlayer(result, callback);
        Log::Info("CreditStorePurchase refused");
        // Unlike AnswerWithPlayer, a refusal hands the callback a null player.
        SafeInvoke(callback, DownloadResult::Failure.WithCode(STORE_PURCHASE_REFUSED),
                   std::shared_ptr<LocalPlayer>());
    });
}

std::shared_ptr<INotificationSubscriptionServer>
DummyServerAdapter::GetNotificationSubscriptionServer() {
    return std::make_shared<NotificationsManager::DummyNotificationSubscriptionServer>();
}

void DummyServerAdapter::GetAiInfo(AiCallback callback) {
    Log::Info("GetAiInfo");
    // If the rule does not run, as after a forced failure, the callback gets this default
    // opponent, with empty texts and a rating of 0.
    const auto opponent = std::make_shared<AI>();
    DelayCall([opponent](OfflineRules& rules) { *opponent = rules.DrawOpponent(); },
              [opponent, callback](const DownloadResult& result) {
                  LogReply(dto::Player::FakePlayerResponse{.Name = opponent->Name,
                                                           .Country = opponent->Country,
                                                           .Rating = opponent->MatchmakingRating});
                  SafeInvoke(callback, result, *opponent);
              });
}

void DummyServerAdapter::StartMatch(int AncientUnitId, PlayerCallback callback) {
    // Stays false when `start` does not run, so a forced failure passes through with its own
    // result. A blocked start does not throw, and its result is replaced by the refusal below.
    const auto isBlocked = std::make_shared<bool>(false);
    const auto start = [isBlocked, AncientUnitId](OfflineRules& rules) {
        *isBlocked = rules.isMatchUnderWay();
        if (!*isBlocked) rules.StartMatch(AncientUnitId);
    };
    PlayerCall("StartMatch", start,
               [isBlocked, callback](const DownloadResult& result, const auto& player) {
                   constexpr auto refusal = DownloadResult::Failure.WithCode(
                       DownloadResult::ERROR_START_CORE_FLOW_CALL_MISSING);
                   SafeInvoke(callback, *isBlocked ? refusal : result, player);
               });
}

void DummyServerAdapter::LeaderBoardCall(OfflineLeaderBoard OfflineRules::* board,
                                         LeaderBoardCallback callback) {
    const auto response = std::make_shared<std::optional<dto::Player::LeaderboardResponse>>();
    const auto answer = [response, board](OfflineRules& rules) {
        *response = (rules.*board).ToResponse();
    };
    DelayCall(answer, [this, response, callback](const DownloadResult& result) {
        // Both are checked because a lost answer is TimedOut although the rule has filled
        // `response`; the caller must not be shown that board.
        const bool isAnswered = result == DownloadResult::Success && *response;
        if (isAnswered) LogReply(**response);
        SafeInvoke(callback, result, Gamedata()->Convert(isAnswered ? &**response : nullptr));
    });
}

void DummyServerAdapter::GetGlobalLeaderBoard(LeaderBoardCallback callback) {
    Log::Info("GetWorldWideLeaderBoard");
    LeaderBoardCall(&OfflineRules::globalLeaderBoard, std::move(callback));
}

// The country is not used: the answer is the one local board, whichever country is asked for.
void DummyServerAdapter::GetCountryLeaderBoard(const std::string& /*country*/,
                                               LeaderBoardCallback callback) {
    Log::Info("GetCountryLeaderBoard");
    LeaderBoardCall(&OfflineRules::localLeaderBoard, std::move(callback));
}

void DummyServerAdapter::SetTutorial(int step, PlayerCallback callback) {
    Log::Info("SetTutorial");
    DelayCall(&OfflineRules::StartOver, [this, step, callback](const DownloadResult& result) {
        // A player who was not reset is not replayed: the matches and tips would change them
        // while the reply reports a failure.
        if (result != DownloadResult::Success) return AnswerWithPlayer(result, callback);
        // The clamp keeps TipsSeenAfter within the tutorial's matches. With a length of 5, a step
        // of 9 replays 5 matches and a step of -1 none.
        ReplayTutorial(std::clamp(step, 0, rules().tutorialLength()),
                       [this, result, callback] { AnswerWithPlayer(result, callback); });
    });
}

// Each match takes two calls, each tip one and the closing GetPlayerInfo one. Three matches
// without tips are 7 calls, or about 3.5 seconds at half a second each.
void DummyServerAdapter::ReplayTutorial(int matches, Action<> onDone) {
    // Calls take their turn, so only the last needs to be waited for.
    for (int i = 0; i < matches; ++i) {
        // StartMatch is refused while a match is under way, so each start is followed by its
        // finish before the next.
        StartMatch(-1, {});
        FinishMatch({}, {.GameState = dto::CoreGame::GameStateType::Win}, {}, {});
    }
    // The tips are worked out now, before the queued matches have run; that is enough, as they
    // depend on the design data and the number of matches, not on the player.
    for (const std::string& tip : TipsSeenAfter(matches, rules())) AddSeenTip(tip, {});
    GetPlayerInfo([onDone](const DownloadResult&, const auto&) { onDone(); });
}

}  // namespace gorath
