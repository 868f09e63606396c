/*
 * Brings the game without a remote server to a state that the menu benchmarks can start from.
 * OpenMainMenu builds on LoadOfflinePlayer, and both start a request whose callback sets a flag,
 * then step the host until the flag is set or 2000 frames have gone by.
 */
#include "bench/MenuHost.h"

#include <memory>

#include "app/GameManager.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/mainmenu/FrontScreen.h"
#include "service/LocalPlayerManager.h"
#include "service/offline/DummyServerAdapter.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"

namespace gorath {

bool LoadOfflinePlayer(SteppedHost& host) {
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());
    Globals::SetServerState(Globals::ServerState::LOCAL);
    const auto service = std::make_shared<DummyServerAdapter>();
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    profile.SetServer(service);
    // The same design data goes to all three holders, so that they agree on it.
    service->GetGameSettings([&](const DownloadResult&, const std::shared_ptr<GameData>& data) {
        GameData::SetCurrent(data);
        profile.SetGameData(data);
        GameManager::TutorialManager().SetGameData(data);
    });
    bool loaded = false;
    profile.LoadUser([&](const DownloadResult&, const auto&) { loaded = true; });
    for (int frame = 0; frame < 2000 && !loaded; ++frame) {
        // Letting the workers finish before each step keeps the frame limit from depending on how
        // fast their threads run.
        ThreadPooling::WaitForWorkers();
        host.Step();
    }
    return loaded;
}

bool OpenMainMenu(SteppedHost& host) {
    if (!LoadOfflinePlayer(host)) return false;
    bool shown = false;
    UIController::instance()->screenManager->PushScreen<FrontScreen>(
        [&](FrontScreen*) { shown = true; });
    for (int frame = 0; frame < 2000 && !shown; ++frame) {
        ThreadPooling::WaitForWorkers();
        host.Step();
    }
    if (!shown) return false;
    // The screen counts as shown before its intro is over, so time passes first and the drawing
    // comes last.
    host.StepSeconds(2);
    host.Draw();
    return true;
}

}  // namespace gorath
