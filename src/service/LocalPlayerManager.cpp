/*
 * Installs the player models that the game service returns and tells listeners what changed in
 * them. A request passes its callback through `Reply`, which on success hands the new player to
 * `SetModel` and in the end answers the caller through `Answer`. `SetModel` takes pending rewards
 * off the model, and `AddAndClearReward` later puts them back and raises the matching events.
 * Leaderboards take a separate path through `LeaderBoardReply`, which writes into the current
 * model and sets the time until which the cached board is served.
 */
#include "service/LocalPlayerManager.h"

#include <algorithm>
#include <ranges>

#include "backend/analytics/GameEvents.h"
#include "base/Ref.h"
#include "foundation/SafeInvoke.h"
#include "platform/achievements/GooglePlayAchievements.h"
#include "platform/purchases/IAPManager.h"

namespace gorath {
namespace {

/// Keeps the model alive, since a handler may have it replaced.
template <class Raised, class Part>
void Raise(Raised& event, std::shared_ptr<LocalPlayer> model, Part part) {
    event((*model).*part);
}

// Zero and negative totals don't count, so a booked price is no gain; an empty map gives false.
bool AnyGained(const auto& totals) {
    return std::ranges::any_of(totals, [](const auto& total) { return total.second.Amount > 0; });
}

std::vector<int> IdsOf(const auto& orbs) {
    std::vector<int> ids;
    for (const auto& orb : orbs) ids.push_back(orb->ID);
    return ids;
}

}  // namespace

LocalPlayerManager::LocalPlayerManager() : inAppManager(std::make_unique<IAPManager>()) {}

// Defined here because the header only forward-declares `IAPManager`, and `unique_ptr` needs the
// complete type to delete it.
LocalPlayerManager::~LocalPlayerManager() = default;

void LocalPlayerManager::SetGameData(std::shared_ptr<gorath::GameData> data) {
    GameManagerComponent::SetGameData(data);
    inAppManager->SetGameData(data);
}

void LocalPlayerManager::SetServer(std::shared_ptr<IServerAdapter> adapter) {
    GameManagerComponent::SetServer(adapter);
    inAppManager->SetServerAdapter(adapter);
}

void LocalPlayerManager::SetModel(std::shared_ptr<LocalPlayer> model) {
    *model + *Model;
    *model -= model->Rewards.TotalRewards();
    // Must follow the subtraction, so that levels match the experience without what is pending.
    RecomputeLevels(*model);

    // Boards are fetched separately, so the cached ones move over to the new model. Without this,
    // a board whose refresh time still lies ahead would be answered from a model that lacks it.
    model->GlobalLeaderBoard = Model->GlobalLeaderBoard;
    model->LocalLeaderBoard = Model->LocalLeaderBoard;
    // The list copies only the pointers, so these writes reach the boards' own entries. Both `you`
    // entries must be set.
    for (const auto& you : {model->GlobalLeaderBoard.you, model->LocalLeaderBoard.you}) {
        you->name = model->Name;
        you->Country = model->Country;
        you->RatingPoints = model->MatchmakingRating;
        you->levelData = GameData()->GetCurrentLevel(model->levels);
    }

    // Comes after the last use of the old `Model` above. The flags below are cleared because
    // unsaved edits went with that old model.
    GameManagerComponent::SetModel(std::move(model));
    SkillSetChanged = false;
    UnitAndSpellDeselectionChanged = false;
}

void LocalPlayerManager::AddAndClearReward() {
    // Taken before `Rewards` is emptied, since the announcements depend on it.
    const RewardBranch total = Model->Rewards.TotalRewards();
    *Model += total;
    RecomputeLevels(*Model);
    AnnounceGains(total);
    // Only the first `TournamentRewardItem` is reported, with its amount as the placement; other
    // kinds of item in the list are passed over.
    for (const auto& item : Model->Rewards[RewardsListType::TournamentRewards].RewardList) {
        if (!dynamic_cast<const TournamentRewardItem*>(item.get())) continue;
        GooglePlayAchievements::UpdateTournamentPlacement(item->Amount);
        break;
    }
    // The log reads the pending rewards, so they are cleared only afterwards. Left in place, they
    // would be added again by the next call.
    GameEvents::LogIncomeEvent(Model->Rewards);
    Model->Rewards = {};
}

void LocalPlayerManager::AnnounceGains(const RewardBranch& total) {
    if (total.BattlePointRewardItem.Amount + total.BattlePointRewardItem.Bonus > 0)
        FireOnTournamentChanged();
    if (total.SkillRewardItem.Amount > 0) FireOnSkillAmountChanged();
    // The largest change decides: totals of -300 and 5 raise the event, while -300 and 0 do not.
    // At least one currency entry must be present, as `max` needs an element.
    if (std::ranges::max(total.CurrencyRewardItems | std::views::values) > 0)
        FireOnCurrencyChanged();
    if (AnyGained(total.XPRewardItems)) {
        FireOnLevelChanged();
        // `CurrentLevel` reads the model, whose levels the caller has already recomputed.
        GooglePlayAchievements::UpdateReachLevelX(CurrentLevel());
    }
    if (AnyGained(total.UpgradeRewardItems)) FireOnMaximumUpgradeChanged();
    if (AnyGained(total.ConsumableRewarditems)) FireOnConsumableAmountChanged();
    // Here the presence of an entry is enough; its amount is not looked at.
    if (!total.AncientunitTokenRewardItems.empty()) FireOnAncientPropertiesChanged();
}

void LocalPlayerManager::RecomputeLevels(LocalPlayer& player) const {
    for (auto& [kind, level] : player.levels)
        level = GameData()->GetLevelFromXp(kind, level.experienceNeeded);
}

// Subtracting a gain of 50 lowers the model by 50 until `AddAndClearReward` adds it back. A price
// of 300, booked as -300, raises the wallet by 300 for the same time. The item is moved away last,
// because the subtraction still needs it.
void LocalPlayerManager::HoldBack(std::shared_ptr<RewardItem> item) {
    *Model -= RewardBranch::Create({item});
    Model->Rewards[RewardsListType::Misc].Add(std::move(item));
}

int LocalPlayerManager::CurrentLevel() const {
    return GameData()->GetCurrentLevel(Model->levels).level;
}

int LocalPlayerManager::SkinsBought() const {
    int count = 0;
    for (const auto& [hero, selection] : Model->OwnedGoraths) {
        // Skin id 0 is not counted: owned ids 0, 1 and 4 give 2.
        for (const auto& owned : selection->OwnedSkins) count += owned->skin->skinID > 0;
    }
    return count;
}

std::vector<int> LocalPlayerManager::GetSelectedUnitsIDs() const {
    return IdsOf(Model->SelectedGorath->Gorath->units);
}

std::vector<int> LocalPlayerManager::GetSelectedSpellsIDs() const {
    return IdsOf(Model->SelectedGorath->Gorath->spells);
}

PlayerCallback LocalPlayerManager::Reply(PlayerCallback callback, Action<> followUp,
                                         Action<> beforeInstall) {
    return [self = Ref(this), callback = std::move(callback), followUp = std::move(followUp),
            beforeInstall = std::move(beforeInstall)](const DownloadResult& result,
                                                      const std::shared_ptr<LocalPlayer>& player) {
        // Once the manager is gone the caller's callback is dropped too. This check also lets
        // follow-ups capture a plain `this`.
        if (!self) return;
        if (result == DownloadResult::Success) {
            // Still sees the old `Model`, while `followUp` sees the new one.
            SafeInvoke(beforeInstall);
            self->SetModel(player);
            SafeInvoke(followUp);
        }
        self->Answer(callback, result);
    };
}

void LocalPlayerManager::Answer(const PlayerCallback& callback,
                                const DownloadResult& result) const {
    // The copy keeps this model alive even if the callback has `Model` replaced.
    const std::shared_ptr<LocalPlayer> current = Model;
    SafeInvoke(callback, result, current);
}

void LocalPlayerManager::LoadUser(PlayerCallback callback) {
    Server()->GetPlayerInfo(Reply(std::move(callback), [this] { ManageLocalNotifications(); }));
}

void LocalPlayerManager::UpdateTournament(PlayerCallback callback) {
    Server()->GetPlayerInfo(Reply(std::move(callback), [this] {
        FireOnTournamentChanged();
        ManageLocalNotifications();
    }));
}

void LocalPlayerManager::GetGlobalLeaderBoard(PlayerCallback callback) {
    if (Server()->ServerTime() <= globalLeaderBoardRefresh) return Answer(callback);
    // Marks a fetch as under way: until the reply sets another time, further calls are answered
    // from the model.
    globalLeaderBoardRefresh = DateTime::MaxValue;
    Server()->GetGlobalLeaderBoard(LeaderBoardReply(
        &LocalPlayer::GlobalLeaderBoard, globalLeaderBoardRefresh,
        [this] { FireOnGlobalLeaderBoardChanged(); }, std::move(callback)));
}

void LocalPlayerManager::GetLocalLeaderBoard(PlayerCallback callback) {
    if (Server()->ServerTime() <= localLeaderBoardRefresh) return Answer(callback);
    localLeaderBoardRefresh = DateTime::MaxValue;
    Server()->GetCountryLeaderBoard(
        Model->Country, LeaderBoardReply(
                            &LocalPlayer::LocalLeaderBoard, localLeaderBoardRefresh,
                            [this] { FireOnLocalLeaderBoardChanged(); }, std::move(callback)));
}

LeaderBoardCallback LocalPlayerManager::LeaderBoardReply(LeaderBoard LocalPlayer::* board,
                                                         DateTime& refreshTime, Action<> announce,
                                                         PlayerCallback callback) {
    return [self = Ref(this), board, &refreshTime, announce = std::move(announce),
            callback = std::move(callback)](const DownloadResult& result,
                                            const LeaderBoard& fetched) {
        if (!self) return;
        // Looked up when the reply arrives, because `SetModel` may have replaced the model since
        // the request.
        LeaderBoard& cached = (*self->Model).*board;
        if (result == DownloadResult::Success) {
            // With a service time of 12:00 and an interval of ten minutes, calls up to and
            // including 12:10 use the cached board.
            refreshTime = self->Server()->ServerTime() + self->GameData()->TournamentRefreshTime;
            cached = fetched;
            announce();
        } else {
            // Lets the next call fetch again at once. The old rows are dropped, and no event is
            // raised.
            refreshTime = DateTime::MinValue;
            cached.Players.clear();
        }
        self->Answer(callback, result);
    };
}

// This and the similar methods below pass on what `Model` holds now, so change the model before
// calling them.
void LocalPlayerManager::FireOnLevelChanged() {
    Raise(OnLevelChanged, Model, &LocalPlayer::levels);
}

void LocalPlayerManager::FireOnCurrencyChanged() {
    Raise(OnCurrencyChanged, Model, &LocalPlayer::currency);
}

void LocalPlayerManager::FireOnBattlePointsChanged() {
    Raise(OnBattlePointsChanged, Model, &LocalPlayer::BattlePoints);
}

void LocalPlayerManager::FireOnGorathSelectionChanged() {
    Raise(OnGorathSelectionChanged, Model, &LocalPlayer::SelectedGorath);
}

void LocalPlayerManager::FireOnAncientPropertiesChanged() {
    Raise(OnAncientPropertiesChanged, Model, &LocalPlayer::AncientUnitSelections);
}

void LocalPlayerManager::FireOnSkillAmountChanged() {
    Raise(OnSkillAmountChanged, Model, &LocalPlayer::SkillUnlockedSoFar);
}

void LocalPlayerManager::FireOnTournamentChanged() {
    Raise(OnTournamentChanged, Model, &LocalPlayer::Tournament);
}

void LocalPlayerManager::FireOnGlobalLeaderBoardChanged() {
    Raise(OnGlobalLeaderBoardChanged, Model, &LocalPlayer::GlobalLeaderBoard);
}

void LocalPlayerManager::FireOnLocalLeaderBoardChanged() {
    Raise(OnLocalLeaderBoardChanged, Model, &LocalPlayer::LocalLeaderBoard);
}

void LocalPlayerManager::FireOnDailyChallengeChanged() {
    Raise(OnDailyChallengeChanged, Model, &LocalPlayer::DailyChallenge);
}

void LocalPlayerManager::FireOnMaximumUpgradeChanged() {
    Raise(OnMaximumUpgradeChanged, Model, &LocalPlayer::MaximumUpgradeValues);
}

void LocalPlayerManager::FireOnCurrentUpgradeChanged() {
    Raise(OnCurrentUpgradeChanged, Model, &LocalPlayer::CurrentUpgradeValues);
}

void LocalPlayerManager::FireOnConsumableAmountChanged() {
    Raise(OnConsumableAmountChanged, Model, &LocalPlayer::Consumables);
}

void LocalPlayerManager::FireOnNameChanged() {
    Raise(OnNameChanged, Model, &LocalPlayer::Name);
}

// Unlike the others, this takes its values from the purchase manager and not from the model.
void LocalPlayerManager::FireOnProductListChanged() {
    OnProductListChanged(inAppManager->Products, inAppManager->UnfinishedPurchases());
}

}  // namespace gorath
