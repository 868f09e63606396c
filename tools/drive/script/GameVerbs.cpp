// The verbs of a script that start the game and cut a battle short.

#include <stdexcept>
#include <vector>

#include "app/CommandLine.h"
#include "backend/diagnostics/Console2.h"
#include "battle/match/session/GameSceneController.h"
#include "drive/script/Script.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/UIController.h"

namespace gorath::drive {
namespace {

using Words = Script::Words;

constexpr double patience = 30;

/// Starts the game, without servers unless the options name some, and lets it load.
void LaunchGame(Script& script, const Words& words) {
    std::vector<const char*> arguments = {"gorath", "--env", "local"};
    for (const std::string& word : words) arguments.push_back(word.c_str());
    const auto parsed = ParseCommandLine(int(arguments.size()), arguments.data());
    const LaunchOptions* options = std::get_if<LaunchOptions>(&parsed);
    if (!options) throw std::runtime_error("the game does not start with these options");
    if (!options->dataDir.empty()) UseDataDir(options->dataDir);
    Screen::SetSize(options->window.width, options->window.height);
    Launch(*options);
    // The menus' start stays in the scene "Load", and is under way once its screen shows.
    const auto hasLoaded = [] {
        const Ref<UIController> menus = UIController::instance();
        return Scenes::activeName() != "Load" || (menus && menus->screenManager->currentScreen);
    };
    script.StepUntil(hasLoaded, patience);
    script.StepFrame();
}

bool IsBattleRunning() {
    const Ref<GameSceneController> session = FindComponent<GameSceneController>();
    return session && session->isInSession;
}

void WaitForBattle(Script& script, const Words&) {
    if (!script.StepUntil(IsBattleRunning, patience)) throw std::runtime_error("no battle began");
}

void Win(Script& script, const Words&) {
    if (!IsBattleRunning()) throw std::runtime_error("no battle is running");
    GameSceneController::instance()->DebugWin();
    script.StepFrame();
}

/// For a picture of what a player sees: the console opens by itself at each error.
void HideConsole(Script&, const Words&) {
    const Ref<UIController> menus = UIController::instance();
    if (menus && menus->console) menus->console->show = false;
}

const bool isRegistered = Script::Register({
    {"launch [OPTION...]", LaunchGame},
    {"wait-battle", WaitForBattle},
    {"win", Win},
    {"hide-console", HideConsole},
});

}  // namespace
}  // namespace gorath::drive
