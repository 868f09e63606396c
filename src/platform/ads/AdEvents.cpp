/*
 * Passes ad events on to the analytics and attribution services, and puts the menus, the sound and
 * the waiting caller right around an ad. The functions keep no state of their own: each looks up
 * the singleton it needs when called.
 */
#include "platform/ads/AdEvents.h"

#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/storage/SaveGame.h"
#include "platform/ads/VideoAdsManager.h"
#include "platform/sdk/EventSdk.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath::AdEvents {

void Analytics(const std::string& name) {
    EventSdk::analytics().LogEvent(name);
}

void Attempt(const std::string& name, bool fillAvailable) {
    EventSdk::analytics().LogEvent(name, {{"FillAvailable", fillAvailable ? "True" : "False"}});
}

void Attribution(const std::string& name) {
    EventSdk::attribution().LogEvent(name);
}

void StandardAdEvent(const char* name, const char* adType) {
    EventParameters parameters;
    parameters[VideoAdsManager::AD_TYPE_PARAMETER] = adType;
    // The logging has to come first, as the parameters are moved into the event on the next line.
    for (const auto& [key, value] : parameters) VideoAdsManager::Log(key + ": " + value);
    EventSdk::attribution().LogEvent(name, std::move(parameters));
}

void LowerBlocker() {
    if (const Ref<UIController> ui = UIController::instance()) {
        ui->otherPopupManager->ActivateBlocker(false, true, true);
    }
}

void RestoreSound() {
    const Ref<GorathAudioManager> sound = GorathAudioManager::instance();
    const GameSettings& settings = SaveGame::LocalSettings();
    // Without an audio manager or its player there is nothing to set, and the call passes quietly.
    if (sound && sound->player)
        sound->player->UpdateMute(settings.toggleMusic, settings.toggleSound);
}

bool Report(const Action<bool>& receiver, bool watched) {
    // The result says whether anyone was told, not what they were told: a set receiver given false
    // still yields true.
    if (!receiver) return false;
    SafeInvoke(receiver, watched);
    return true;
}

}  // namespace gorath::AdEvents
