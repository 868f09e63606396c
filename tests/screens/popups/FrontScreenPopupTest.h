#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "app/GameManager.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "support/game/MenuTest.h"
#include "ui/framework/popups/PopupAction.h"

namespace gorath {

/// The main menu's popups over the shipped design data and texts.
class FrontScreenPopupTest : public MenuTest {
protected:
    FrontScreenPopupTest() {
        const auto design = StaticDataManager::ReadBuiltIn();
        StaticDataManager::instance()->Init(design);
        GameData::SetCurrent(GameData::Convert(design));
    }

    /// An action that keeps the close operation for the test to call.
    PopupAction Hold() {
        return [this](Action<> close) { held.push_back(close); };
    }

    static LocalPlayerManager& profile() { return GameManager::PlayerProfile(); }

    /// Puts the offline service behind the profile and loads the player, as start-up does.
    void ConnectOfflineService() {
        Globals::SetServerState(Globals::ServerState::LOCAL);
        GameManager::instance()->SetServerAdapter(service);
        service->GetGameSettings([](const DownloadResult&, const std::shared_ptr<GameData>& data) {
            GameData::SetCurrent(data);
            GameManager::instance()->SetGameData(data);
        });
        bool loaded = false;
        profile().LoadUser([&](const DownloadResult&, const auto&) { loaded = true; });
        Await([&] { return loaded; });
    }

    /// Steps a tenth of a second at a time until the service has answered.
    template <class Condition>
    void Await(Condition condition) {
        int frames = 0;
        while (!condition()) {
            if (++frames > 1000) throw std::runtime_error("The service has not answered");
            ThreadPooling::WaitForWorkers();
            Step(1, 0.1);
        }
    }

    /// Lets workers finish, and their answers arrive.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            ThreadPooling::WaitForWorkers();
            Step();
        }
    }

    std::vector<Action<>> held;
    std::shared_ptr<DummyServerAdapter> service = std::make_shared<DummyServerAdapter>();
};

}  // namespace gorath
