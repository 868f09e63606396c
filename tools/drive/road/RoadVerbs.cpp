// The verbs that open a screen of the menus directly, with the player's profile loaded, and that
// move the offline service's clock on.

#include <stdexcept>
#include <string>

#include "app/GameManager.h"
#include "base/reflect/TypeInfo.h"
#include "drive/script/Script.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"
#include "screens/lobby/LobbyScreen.h"
#include "service/DefaultServer.h"
#include "service/offline/DummyServerAdapter.h"
#include "ui/framework/UIController.h"

namespace gorath::drive {
namespace {

constexpr double patience = 30;

/// Loads the profile from the service, as the start-up does once the player has signed in.
/// Steps until `done`, or fails with `what`.
void Await(Script& script, const bool& done, const char* what) {
    const bool answered = script.StepUntil(
        [&done] {
            ThreadPooling::WaitForWorkers();
            return done;
        },
        patience);
    if (!answered) throw std::runtime_error(what);
}

void LoadProfile(Script& script) {
    // A developer's start chooses no service; the menus play against the offline one, which
    // first takes the design data, as at a start-up.
    if (std::dynamic_pointer_cast<DefaultServer>(GameManager::instance()->Server)) {
        // With the offline service the store is the simulated one, as in LOCAL.
        Globals::SetServerState(Globals::ServerState::LOCAL);
        GameManager::instance()->SetServerAdapter(std::make_shared<DummyServerAdapter>());
        bool hasData = false;
        GameManager::instance()->GetGameData(
            [&hasData](const auto&, const auto&) { hasData = true; });
        Await(script, hasData, "the service sent no design data");
    }
    bool isLoaded = false;
    GameManager::PlayerProfile().LoadUser(
        [&isLoaded](const DownloadResult&, const auto&) { isLoaded = true; });
    Await(script, isLoaded, "the service sent no profile");
    // As the start-up does next: the store, which the shop asks for its packs.
    bool hasStore = false;
    GameManager::PlayerProfile().InitializeInAps([&hasStore](const auto&) { hasStore = true; });
    Await(script, hasStore, "the store did not start");
}

void OpenScreen(Script& script, const Script::Words& words) {
    const TypeInfo* type = TypeRegistry::Find(words.at(0));
    if (!type || !type->IsA(TypeOf<UIScreen>())) throw std::runtime_error("no screen " + words[0]);
    // Without the start-up no language is chosen yet, and every text would be empty.
    if (Strings::Language().prefix.empty()) {
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
    }
    LoadProfile(script);
    const Ref<UIController> root = UIController::instance();
    root->gameObject()->SetActive(true);
    // As the start-up does: the popups that fill from the profile's events must exist before the
    // menu raises them.
    root->Preload();
    root->screenManager->PushScreen(*type, [](UIScreen* screen) {
        // The loading screen is of use only with a match to start.
        if (auto* lobby = dynamic_cast<LobbyScreen*>(screen)) lobby->StartGame({});
    });
    script.StepFrame();
}

/// The game's own clocks run on as they were; only the service's time moves, as a server's would
/// seem to after a long pause.
void PassTime(Script& script, const Script::Words& words) {
    std::size_t used = 0;
    const double hours = std::stod(words.at(0), &used);
    if (used != words[0].size() || hours < 0) throw std::runtime_error("hours: " + words[0]);
    DummyServerAdapter::PassTime(TimeSpan::FromHours(hours));
    script.StepFrame();
}

const bool isRegistered = Script::Register({
    {"open-screen CLASS", OpenScreen},
    {"pass-time HOURS", PassTime},
});

}  // namespace
}  // namespace gorath::drive
