/*
 * Moves the player from one tutorial screen to the next, and out of the tutorial when it is
 * skipped. The uncover operation travels with each push and runs inside the pushed screen's
 * callback, so the old screen stays covered until its successor exists. A confirmed skip first
 * waits for the service, then fades, clears the stack and ends in ToTournamentCelebration.
 */
#include "screens/tutorial/TutorialExits.h"

#include <string>
#include <utility>

#include "app/GameManager.h"
#include "engine/storage/Preferences.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/unlock/UITournamentUnlockScreenController.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath::TutorialExits {
namespace {

/// Marks the units button of the main menu once the tutorial is skipped.
constexpr const char* UNITS_BUTTON_NOTIFICATIONS = "unitsButtonNotifcationsShow";

UIController& ui() {
    return *UIController::instance();
}

}  // namespace

// The id is appended to the prefix in decimal: the prefix "tip" with id 7 is recorded as "tip7".
void AddTokenTip(const char* prefix, int gorathID) {
    GameManager::PlayerProfile().AddSeenTip(prefix + std::to_string(gorathID));
}

void IntoNextMatch(Action<> uncover) {
    if (GameManager::TutorialManager().FrontScreen_AncinetUnitsAvailable()) {
        // The door screen shows the ancient units of this match, and starts it itself.
        return ui().screenManager->PushScreen<UIAncientScreenController>(
            [uncover](UIAncientScreenController*) { SafeInvoke(uncover); });
    }
    // Captured by value, so the callback does not depend on this call's parameter still being
    // alive.
    ui().screenManager->PushScreen<LobbyScreen>([uncover](LobbyScreen* lobby) {
        SafeInvoke(uncover);
        lobby->StartGame(AncientUnitSelection{});
    });
}

void ToTournamentCelebration(Action<> uncover) {
    ui().screenManager->PushScreen<UITournamentUnlockScreenController>(
        [uncover](UITournamentUnlockScreenController*) { SafeInvoke(uncover); });
}

void ConfirmSkip() {
    ui().otherPopupManager->CreateConfirmSkipTutorialPopUp(
        [](Action<> close) {
            close();
            ui().otherPopupManager->ActivateBlocker(true, true, true);
            GameManager::PlayerProfile().SetCheatTutorialStep(
                TutorialManager::TutorialMatchCount(),
                [](const DownloadResult& result, const auto&) {
                    // Comes off before the result is examined, so a failed request lifts the
                    // blocker as well.
                    ui().otherPopupManager->ActivateBlocker(false);
                    result.Validate({.success = [] {
                        Preferences::SetString(UNITS_BUTTON_NOTIFICATIONS, "");
                        ui().otherPopupManager->FadeUI(0.5f, [](Action<> uncover) {
                            GorathAudioManager::GetMainMenuAudio().LoadingMusic.Stop(1);
                            // Cleared before the push; in the other order the celebration would
                            // itself be on the stack being cleared.
                            ui().ClearStack(true);
                            ToTournamentCelebration(std::move(uncover));
                        });
                    }});
                });
        },
        [](Action<> close) { close(); });
}

}  // namespace gorath::TutorialExits
