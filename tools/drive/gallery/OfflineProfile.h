#pragma once

#include <memory>

#include "app/GameManager.h"
#include "engine/host/SteppedHost.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "service/offline/DummyServerAdapter.h"

/// A player loaded from the offline service, past the tutorial and in the weekly tournament, for
/// pictures and measurements of the menus.
namespace gorath::drive::OfflineProfile {

/// Steps until the service's workers have answered.
inline void Settle(SteppedHost& host, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        ThreadPooling::WaitForWorkers();
        host.StepSeconds(0.1f);
    }
}

inline void Connect(SteppedHost& host) {
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());
    const auto design = StaticDataManager::ReadBuiltIn();
    StaticDataManager::instance()->Init(design);
    GameData::SetCurrent(GameData::Convert(design));
    Globals::SetServerState(Globals::ServerState::LOCAL);
    const auto service = std::make_shared<DummyServerAdapter>();
    GameManager::instance()->SetServerAdapter(service);
    service->GetGameSettings([](const DownloadResult&, const std::shared_ptr<GameData>& data) {
        GameData::SetCurrent(data);
        GameManager::instance()->SetGameData(data);
    });
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    profile.LoadUser();
    Settle(host, 1);
    profile.Model->TutorialCompleted = true;
    profile.UpdateTournament();
    Settle(host, 1);
}

}  // namespace gorath::drive::OfflineProfile
