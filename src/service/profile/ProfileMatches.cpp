// The profile's actions around a match, and its claims.
#include "backend/analytics/GameEvents.h"
#include "base/text/Format.h"
#include "battle/match/results/GameResults.h"
#include "foundation/SafeInvoke.h"
#include "platform/achievements/GooglePlayAchievements.h"
#include "platform/sdk/EventSdk.h"
#include "service/LocalPlayerManager.h"
#include "service/records/CoreGameRequests.h"

namespace gorath {

void LocalPlayerManager::StartGame(const AncientUnit& ancient, PlayerCallback callback) {
    const int ancientId = ancient.unitData->ID;
    const int heroId = Model->SelectedGorath->Gorath->gorathData->ID;
    // Both choices are logged before the request, so they are recorded whether or not the match
    // starts.
    EventSdk::attribution().LogEvent(Format("Selected Ancient: {0}", ancientId));
    EventSdk::attribution().LogEvent(Format("Selected Gorath: {0}", heroId));

    // The new model has neither the unsent charges nor their price taken off.
    const auto dropUnsentCharges = [this] { UnpurchasedManaCharges = UnpurhcasedGorathPower = 0; };
    Server()->StartMatch(ancientId, Reply(std::move(callback), {}, dropUnsentCharges));
}

// The stock in the model is not reduced here, and no follow-up is passed to announce a new amount.
void LocalPlayerManager::UseConsumable(ConsumableConstants consumable, PlayerCallback callback) {
    Server()->ConsumableUsed(consumable, Reply(std::move(callback)));
}

void LocalPlayerManager::FinishGame(const GameResults& results, PlayerCallback callback) {
    // These steps read the model when the reply is handled, not when the match ends, and so work
    // from the player that is in place by then.
    const auto followUp = [this] {
        globalLeaderBoardRefresh = localLeaderBoardRefresh = DateTime::MinValue;
        // A win sets the streak to 0 and a loss adds one, so a streak of 2 becomes 3 after another
        // defeat.
        Model->LostStreak = Model->WonLastGame ? 0 : Model->LostStreak + 1;
        FireOnTournamentChanged();
        FireOnConsumableAmountChanged();
        ManageLocalNotifications();
        GooglePlayAchievements::UpdatePlayXMatches(Model->TotalMatchesPlayed);
    };
    // Both sides' results are dereferenced, so neither may be null.
    Server()->FinishMatch(results.gameID, gorath::GameData::ConvertBack(*results.local),
                          gorath::GameData::ConvertBack(*results.remote),
                          Reply(std::move(callback), followUp));
}

void LocalPlayerManager::DoubleUpGameOverRewards(const Guid& gameID, PlayerCallback callback) {
    Server()->DoubleUpGameOver(gameID,
                               Reply(std::move(callback), [this] { FireOnCurrencyChanged(); }));
}

void LocalPlayerManager::WatchVideoBundle(const VideoBundlePack& bundle, PlayerCallback callback) {
    // The name is copied because the bundle is only a reference, which need not outlive the wait
    // for the reply.
    const auto followUp = [this, name = bundle.LocalizedNameId] {
        FireOnConsumableAmountChanged();
        GameEvents::LogWatchVideoForRewardEvent("VideoForReward", name, "1");
    };
    Server()->WatchVideoBundle(bundle.BundleId, Reply(std::move(callback), followUp));
}

void LocalPlayerManager::ClaimOneTime(const std::string& code, PlayerCallback callback) {
    // A code the model already lists is refused without a request. The callback then gets Failure
    // and a null player, so it must check the result before using the player.
    if (Model->OneTimeClaimables.contains(code))
        return SafeInvoke(callback, DownloadResult::Failure, nullptr);
    Server()->ClaimOneTime(code, Reply(std::move(callback)));
}

void LocalPlayerManager::ClaimDailyChallengeReward(bool withVideo, PlayerCallback callback) {
    // Reminders are rebuilt after the claim because ManageLocalNotifications leaves out the daily
    // challenge once its state is Claimed; without this the earlier reminder would stay scheduled.
    const auto followUp = [this] {
        FireOnDailyChallengeChanged();
        ManageLocalNotifications();
    };
    Server()->ClaimDailyChallengeReward(withVideo, Reply(std::move(callback), followUp));
}

}  // namespace gorath
