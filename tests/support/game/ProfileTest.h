#pragma once

#include <optional>
#include <stdexcept>

#include "app/GameManager.h"
#include "battle/match/results/GameResults.h"
#include "battle/match/results/PlayerResult.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "service/LocalPlayerManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/offline/OfflineRules.h"
#include "support/engine/WorldTest.h"
#include "tutorial/TutorialManager.h"

namespace gorath {

/// The game's profile, loaded from the offline service with the shipped design data. The wall clock
/// stands still unless the test moves it.
class ProfileTest : public WorldTest {
protected:
    using Outcome = PlayerResult::GameStateType;

    ProfileTest() {
        PassTime(TimeSpan::Zero);
        Globals::SetServerState(Globals::ServerState::LOCAL);
        profile().SetServer(service);
        service->GetGameSettings([](const DownloadResult&, const std::shared_ptr<GameData>& data) {
            GameData::SetCurrent(data);
            // As in the game, the root, the profile and the tutorial hold the same design data.
            GameManager::instance()->GameData = data;
            GameManager::TutorialManager().SetGameData(data);
            profile().SetGameData(data);
        });
        Call(&LocalPlayerManager::LoadUser);
    }
    ~ProfileTest() override { DateTime::SetClock({}); }

    /// The offline service works on worker threads; its answers arrive in the frame after.
    void BeforeStep() override { ThreadPooling::WaitForWorkers(); }

    static LocalPlayerManager& profile() { return GameManager::PlayerProfile(); }
    static LocalPlayer& model() { return *profile().Model; }
    static const GameData& design() { return *profile().GameData(); }
    /// The player as the service has them.
    static dto::Common::PlayerResponse& record() { return DummyServerAdapter::rules().player; }

    void PassTime(TimeSpan span) {
        DateTime::SetClock([moment = now += span] { return moment; });
    }

    template <class Condition>
    void Await(Condition condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == 1000) throw std::runtime_error("The service has not answered");
            ThreadPooling::WaitForWorkers();
            Step(1, 0.1);
        }
    }

    /// Carries out an action of the profile, and waits for its answer.
    template <class Method, class... Args>
    DownloadResult Call(Method action, const Args&... arguments) {
        std::optional<DownloadResult> answer;
        (profile().*action)(arguments...,
                            [&](const DownloadResult& result, const auto&) { answer = result; });
        Await([&] { return answer.has_value(); });
        return *answer;
    }

    /// Reports a match in which the winner kept 20 of 50 health.
    DownloadResult Finish(Outcome outcome, int potionsUsed = 0, int powersUsed = 0) {
        const auto local = std::make_shared<PlayerResult>();
        const auto remote = std::make_shared<PlayerResult>();
        local->startingHP = remote->startingHP = 50;
        (outcome == Outcome::Win ? local : remote)->currentHP = 20;
        local->gameStateType = outcome;
        local->manaChargeUsed = potionsUsed;
        local->gorathPowerUsed = powersUsed;
        return Call(&LocalPlayerManager::FinishGame, GameResults{.local = local, .remote = remote});
    }

    void Play(Outcome outcome) {
        ASSERT_EQ(Call(&LocalPlayerManager::StartGame, AncientUnit()), DownloadResult::Success);
        ASSERT_EQ(Finish(outcome), DownloadResult::Success);
    }

    DateTime now{2030, 3, 4, 12, 0, 0, DateTimeKind::Utc};
    std::shared_ptr<DummyServerAdapter> service = std::make_shared<DummyServerAdapter>();
};

}  // namespace gorath
