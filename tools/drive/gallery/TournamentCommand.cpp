// gorath-drive tournament: the leaderboards, the tournament's standings and prizes and its notices,
// filled by the offline service, one picture each.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/GameManager.h"
#include "base/text/Format.h"
#include "drive/Command.h"
#include "engine/host/ScreenSize.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/ThreadPooling.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "screens/tournament/TournamentContainer.h"
#include "screens/tournament/TournamentPopup.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "service/offline/DummyServerAdapter.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/splashes/FancySpinningBackground.h"
#include "ui/framework/splashes/UiSplash.h"

namespace gorath::drive {
namespace {

OtherPopUpManager& popups() {
    return *UIController::instance()->otherPopupManager;
}

LocalPlayerManager& profile() {
    return GameManager::PlayerProfile();
}

void Press(std::string_view path) {
    const Ref<GameObject> object = GameObject::Find(path);
    if (!object) throw std::runtime_error("Nothing to press at " + std::string(path));
    object->GetComponent<Button>()->onClick();
}

void Settle(SteppedHost& host, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        ThreadPooling::WaitForWorkers();
        host.StepSeconds(0.1f);
    }
}

void ConnectOfflineService(SteppedHost& host) {
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());
    const auto design = StaticDataManager::ReadBuiltIn();
    StaticDataManager::instance()->Init(design);
    GameData::SetCurrent(GameData::Convert(design.get()));
    Globals::SetServerState(Globals::ServerState::LOCAL);
    const auto service = std::make_shared<DummyServerAdapter>();
    GameManager::instance()->SetServerAdapter(service);
    service->GetGameSettings([](const DownloadResult&, const std::shared_ptr<GameData>& data) {
        GameData::SetCurrent(data);
        GameManager::instance()->SetGameData(data);
    });
    profile().LoadUser();
    Settle(host, 1);
    // A player past the tutorial, in the weekly tournament.
    profile().Model->TutorialCompleted = true;
    profile().UpdateTournament();
    Settle(host, 1);
}

/// The main menu tells the popup of the tournament each time it shows.
void OpenBoards() {
    popups().CreateTournamentPopup({});
    profile().FireOnTournamentChanged();
}

TournamentPopup& Boards() {
    return *GameObject::Find("TournamentPopup")->GetComponent<TournamentPopup>();
}

const std::pair<const char*, Action<>> shots[] = {
    {"standings", OpenBoards},
    {"standings_top",
     [] {
         OpenBoards();
         Boards().standings()->list()->SetSelection(0);
     }},
    {"prizes",
     [] {
         OpenBoards();
         Boards().RewardsButtonClicked();
     }},
    {"world",
     [] {
         OpenBoards();
         Press("Tabs/World");
     }},
    {"country",
     [] {
         OpenBoards();
         Press("Tabs/Country");
     }},
    {"start",
     [] {
         popups().CreateTournamentStartPopup(Strings::Get("TOURNAMENT_START_POPUP_TITLE"),
                                             Strings::Get("TOURNAMENT_START_POPUP_BODY1"),
                                             Strings::Get("TOURNAMENT_START_POPUP_CLOSE_TEXT"), {});
     }},
    {"end",
     [] {
         const auto placement = std::make_shared<TournamentRewardItem>(1);
         popups().CreateTournamentEndPopup(
             Strings::Get("TOURNAMENT_END_POPUP_TITLE"),
             Format(Strings::Get("TOURNAMENT_END_POPUP_BODY1"), placement->GetAmountAsString()),
             Strings::Get("TOURNAMENT_END_POPUP_CLOSE_TEXT"), placement, {});
     }},
};

void ShootTournament(const Arguments& arguments, Json& report) {
    const auto size = ScreenSize::Parse(arguments.Text("--size"));
    if (!size) throw std::runtime_error("--size: " + std::string(ScreenSize::expectation));
    const std::filesystem::path folder = arguments.Text("FOLDER");
    std::filesystem::create_directories(folder);

    World world;
    SteppedHost host(world);
    Screen::SetSize(size->width, size->height);
    ConnectOfflineService(host);

    UIController& ui = *UIController::instance();
    int pictures = 0;
    for (const auto& [name, open] : shots) {
        ui.gameObject()->SetActive(true);
        const auto backdrop = ui.globalModuleManager->CreateGlobalModule<FancySpinningBackground>();
        backdrop->SetBackground("GlowyBackground");
        backdrop->Background->SetFactor(1);
        open();
        Settle(host, 1.5f);
        host.SaveScreenshot(folder / (std::string(name) + ".png"));
        ++pictures;
        ui.ClearStack(false);
        host.Step();
    }
    report["pictures"] = pictures;
}

const bool isRegistered = Register(Command{
    "tournament",
    "Save pictures of the leaderboards, the tournament's standings and prizes, and its notices",
    {
        {"FOLDER", "Where to write the PNG files"},
        {"--size", "Of each picture", "1280x720"},
    },
    ShootTournament,
});

}  // namespace
}  // namespace gorath::drive
