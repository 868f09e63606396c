/*
 * Compares the stored age with a limit chosen by the device's country, and leads the start-up from
 * the age question to the consent question. The load callback travels through each step and is run
 * at the end, at once for a player under age or after the consent popup closes for others. The age
 * comes from the local settings, where the age popup puts it.
 */
#include "platform/consent/AgeGateManager.h"

#include <utility>

#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"
#include "foundation/storage/SaveGame.h"
#include "platform/consent/ConsentPopup.h"
#include "platform/country/Utils.h"
#include "platform/device/DeviceUtility.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

/// The device's country, read once in a run.
struct CachedCountry {
    std::string _cachedCountryCode = Utils::GetContryCodeFromLocale(DeviceUtility::GetLocale());
};

}  // namespace

const std::map<std::string, int>& AgeGateManager::DEFAULT_COUNTRY_CODE_RESTRICTIONS() {
    static const std::map<std::string, int> table{
        {"au", 15}, {"at", 14}, {"be", 16}, {"br", 18}, {"bg", 16}, {"hr", 16}, {"cy", 16},
        {"cz", 13}, {"dk", 13}, {"lt", 16}, {"se", 13}, {"ee", 16}, {"fi", 13}, {"fr", 16},
        {"de", 16}, {"gr", 15}, {"hu", 16}, {"ie", 13}, {"it", 16}, {"lv", 13}, {"lu", 16},
        {"gb", 13}, {"mt", 16}, {"nl", 16}, {"no", 13}, {"pl", 13}, {"pt", 16}, {"ro", 16},
        {"sk", 16}, {"si", 16}, {"za", 18}, {"es", 13}, {"us", 13}};
    return table;
}

bool AgeGateManager::shouldShowAgeGatePopup() {
    // The lowest age the popup stores is 5, so zero or less can only mean unanswered.
    return SaveGame::LocalSettings().userAge <= 0;
}

void AgeGateManager::ShowAgeGatePopup(Action<> loadCallback) {
    UIController::instance()->otherPopupManager->CreateAgeGatePopup(std::move(loadCallback));
}

// Codes must match exactly: "us" gives 13, while a code the table lacks, such as "jp", gives
// defaultLimit, 16.
int AgeGateManager::UnderageLimit() {
    const auto& table = DEFAULT_COUNTRY_CODE_RESTRICTIONS();
    const auto found = table.find(World::Get<CachedCountry>()._cachedCountryCode);
    return found == table.end() ? defaultLimit : found->second;
}

// The limit itself still counts as under age: in "de" a player of 16 is under age, one of 17 is
// not. An unanswered age of 0 is under age too.
bool AgeGateManager::IsUnderage() {
    return UnderageLimit() >= SaveGame::LocalSettings().userAge;
}

void AgeGateManager::CheckIfShouldShowConsentPopup(Action<> loadCallback) {
    // No consent is asked of such a player, and the consent settings stay as they are.
    if (IsUnderage()) return SafeInvoke(loadCallback);
    ShowConsentPopup(std::move(loadCallback));
}

void AgeGateManager::ShowConsentPopup(Action<> loadCallback) {
    UIController::instance()->otherPopupManager->CreateConsentPopup(
        [loadCallback](Action<> close) {
            // Closing comes first, so that loading goes on after the popup was told to go.
            close();
            SafeInvoke(loadCallback);
        },
        ConsentPopup::ConsentPopupSource::LoadingScreen);
}

}  // namespace gorath
