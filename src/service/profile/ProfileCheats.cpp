// The profile's actions for developers.
#include <algorithm>

#include "backend/analytics/GameEvents.h"
#include "service/LocalPlayerManager.h"

namespace gorath {

// The gift is built before the request goes out and is shared with the follow-up, which passes it
// to HoldBack once the reply is handled. Purchases use the same reward type with a negative
// amount, so the sign tells a gain from a cost.
void LocalPlayerManager::GetCheatGold(int amount, PlayerCallback callback) {
    const auto gift = std::make_shared<CurrencyRewardItem>(Currency::Gold, amount);
    Server()->AddCheatGold(amount, Reply(std::move(callback), [this, gift] { HoldBack(gift); }));
}

// Works as the gold cheat does, with the amount held back in the token currency.
void LocalPlayerManager::GetCheatSkinTokens(int amount, PlayerCallback callback) {
    const auto gift = std::make_shared<CurrencyRewardItem>(Currency::Token, amount);
    Server()->AddCheatSkinTokens(amount,
                                 Reply(std::move(callback), [this, gift] { HoldBack(gift); }));
}

// Passes no follow-up, so nothing is held back and no event is raised from here.
void LocalPlayerManager::GetCheatBattlePoints(int amount, PlayerCallback callback) {
    Server()->AddCheatBattlePoints(amount, Reply(std::move(callback)));
}

void LocalPlayerManager::GetCheatXpBooster(int amount, PlayerCallback callback) {
    Server()->AddCheatExperienceBooster(amount, Reply(std::move(callback)));
}

void LocalPlayerManager::GetCheatBattlePointBooster(int amount, PlayerCallback callback) {
    Server()->AddCheatBattlePointBooster(amount, Reply(std::move(callback)));
}

void LocalPlayerManager::AddCheatLevel(int level, PlayerCallback callback) {
    const std::vector<LevelUpData>& track = GameData()->Levels;
    // The search below uses the position before the end, which an empty track does not have.
    if (track.empty()) return Answer(callback);

    const LevelUpData& reached = Model->levels.at(ExperienceType::Normal);
    // The last entry is left out of the search so that it becomes the result when no earlier level
    // is high enough, and the iterator can be dereferenced either way. With levels 1 to 10, level
    // 8 reached and 5 asked for, 13 is not found and entry 10 is used. The track must be sorted by
    // level.
    const auto target = std::ranges::lower_bound(track.begin(), track.end() - 1,
                                                 reached.level + level, {}, &LevelUpData::level);
    // The service takes experience, not levels, so the gap between the two thresholds is sent:
    // from 300 to 700 it is 400.
    Server()->AddCheatExperience(target->experienceNeeded - reached.experienceNeeded,
                                 Reply(std::move(callback)));
}

void LocalPlayerManager::SetCheatTutorialStep(int step, PlayerCallback callback) {
    const auto forgetPlayer = [this] {
        Model = std::make_shared<LocalPlayer>();
        // The boards went with the model, and must not count as fresh.
        globalLeaderBoardRefresh = localLeaderBoardRefresh = DateTime::MinValue;
    };
    // The count is copied when the request is made, because forgetPlayer puts an empty player in
    // the model's place and the count would go with the old one.
    const auto report = [match = Model->TutorialMatches] { GameEvents::ABSkipTutorial(match); };
    Server()->SetTutorial(step, Reply(std::move(callback), report, forgetPlayer));
}

}  // namespace gorath
