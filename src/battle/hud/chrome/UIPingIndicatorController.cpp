/*
 * Shows a warning while the match's connection looks bad. Start hides it and begins Watch, which
 * after a first wait calls CheckPing about four times a second. CheckPing goes by the age of the
 * last status in offline mode and by the room's ping otherwise. Game over stops the watch and
 * takes the warning down.
 */
#include "battle/hud/chrome/UIPingIndicatorController.h"

#include "app/OnlineSettingsValues.h"
#include "base/reflect/Fields.h"
#include "battle/match/connection/ConnectionStatusController.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "devtools/DevStartUpData.h"
#include "engine/canvas/Text.h"
#include "engine/room/RoomClient.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"

namespace gorath {

void UIPingIndicatorController::Describe(Fields<UIPingIndicatorController>& fields) {
    fields.Base<Component>();
    fields.Add("goBadConnection", &UIPingIndicatorController::goBadConnection);
    fields.Add("textBadConnection", &UIPingIndicatorController::textBadConnection);
    fields.Add("maxAllowedSecondsSinceLastPing",
               &UIPingIndicatorController::maxAllowedSecondsSinceLastPing);
}
GORATH_REGISTER(UIPingIndicatorController);

void UIPingIndicatorController::Start() {
    textBadConnection->text = Strings::Get(StringID::INGAME_WARNING_BAD_CONNECTION);
    goBadConnection->SetActive(false);
    StartTask(Watch());
}

void UIPingIndicatorController::OnEnable() {
    // Only Start begins the watch, so once this has run the warning stays down.
    InGameEvents::OnGameOver().Connect(this, [this](const auto&) {
        StopAllTasks();
        goBadConnection->SetActive(false);
    });
}

void UIPingIndicatorController::OnDisable() {
    // Pairs with OnEnable; without it, enabling again would connect a second handler.
    InGameEvents::OnGameOver().DisconnectAll(this);
}

Task UIPingIndicatorController::Watch() {
    // In real time, because a bad link is just what pauses the match.
    co_await RealSeconds(12.5f);
    while (true) {
        CheckPing();
        co_await RealSeconds(0.25f);
    }
}

void UIPingIndicatorController::CheckPing() {
    const RoomClient& room = RoomClient::instance();
    if (!GameSceneController::instance()->isInSession) {
        goBadConnection->SetActive(false);
    } else if (room.offlineMode()) {
        // With the default limit of 5.8, a status 5.8 seconds old gives no warning and one 6
        // seconds old does.
        goBadConnection->SetActive(
            ConnectionStatusController::instance()->secondsSinceLastStatus() >
            maxAllowedSecondsSinceLastPing);
    } else if (!DevStartUpData::isDeveloperStart()) {
        // In a developer start no branch applies online, and the warning keeps its last state.
        goBadConnection->SetActive(room.ping() > OnlineSettingsValues::current().lowPingThreshold);
    }
}

}  // namespace gorath
