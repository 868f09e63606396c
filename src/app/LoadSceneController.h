#pragma once

#include "app/ProgressLoader.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

/// Runs the start-up from the scene "Load": it lists the steps, and its loader works through them.
// TODO: the default list with its load screen, login and routing comes with the menus. Until then
// every start is a developer's.
class LoadSceneController : public Monoton<LoadSceneController> {
public:
    using Print = ProgressLoader::Print;

    void LoadDefault();
    /// Starts again, after a change on the service's side.
    void ResetData();
    /// After a match, in the scene "MainMenu". `callback` runs once the next screen shows.
    // TODO: not built yet.
    void FinishGame(Action<> /*callback*/) {}

private:
    void Awake() override;
    void Start() override;

    void AddDeveloperSteps();
    void AddStep(int weight, void (LoadSceneController::*step)(Action<>, Print),
                 std::string message = {});

    void OpenSaveStore(Action<> done, Print print);
    void LoadOnlineSettings(Action<> done, Print print);
    void LoadGameData(Action<> done, Print print);
    void LoadSavrinAudio(Action<> done, Print print);
    static void SetUpWebClient();
    static void SetStartupMode();

    Ref<ProgressLoader> loader;
};

}  // namespace gorath
