// The notifications and popups that the menus offer once the tutorial has unlocked them.

#include <algorithm>
#include <string>
#include <system_error>

#include "app/GameManager.h"
#include "app/OnlineSettingsValues.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Globals.h"
#include "gamedata/GameData.h"
#include "platform/consent/AgeGateManager.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "service/model/LocalPlayer.h"
#include "tutorial/TutorialManager.h"

namespace gorath {
namespace {

/// A period of no matches, or less, is never due.
bool IsMultipleOf(int count, int period) {
    // The period is tested first, so the remainder is never taken with a zero divisor. A count of
    // 0 passes for any positive period: with a period of 5, counts 0, 5 and 10 are due and 7 is
    // not.
    return period > 0 && count % period == 0;
}

const OnlineSettingsValues::Settings& Online() {
    return OnlineSettingsValues::current();
}

bool CanAfford(const LocalPlayer& player, const PriceList& prices) {
    // The prices are alternatives: enough of one listed currency will do, and amounts are never
    // added up across currencies. A currency that the player has no entry for counts as not
    // affordable, and an empty price list gives false.
    return std::ranges::any_of(prices, [&](const auto& price) {
        const auto held = player.currency.find(price.first);
        return held != player.currency.end() && held->second >= price.second;
    });
}

}  // namespace

bool TutorialManager::ShouldShowSkillTreeNotification() const {
    if (player->SkillUnlockedSoFar <= 0) return false;
    const std::vector<int>& choices = player->SelectedGorath->SkillSelections;
    // A negative entry stands for a choice not made yet, so a single chosen skill ends the
    // notification. An empty list also passes, because `all_of` is true for no elements.
    return std::ranges::all_of(choices, [](int choice) { return choice < 0; });
}

bool TutorialManager::ShouldShowAncientUnlockNotification() const {
    const AncientUnitSelection* selection = nullptr;
    return ShouldShowAncientUnlockNotification(selection);
}

bool TutorialManager::ShouldShowAncientUnlockNotification(
    const AncientUnitSelection*& selection) const {
    // Cleared before the first return, so the caller never reads an old pointer after a false
    // answer.
    selection = nullptr;
    if (!TutorialCompleted()) return false;
    // Kept apart from `selection` until the loop ends, because a later ancient that is already
    // upgraded can still turn the answer to false.
    const AncientUnitSelection* found = nullptr;
    for (const auto& [unit, candidate] : player->AncientUnitSelections) {
        if (unit->metaData.startLevel != 0) continue;
        // An ancient upgraded before means the player knows the way.
        if (candidate.UpgradeLevel > 0) return false;
        const auto& upgrades = unit->metaData.upgrades;
        // The first affordable ancient in iteration order wins, but the loop runs on for the
        // upgraded check above. The empty test must stay ahead of `upgrades[0]`.
        if (!found && !upgrades.empty() && candidate.AncientTokens >= upgrades[0].AncientTokens)
            found = &candidate;
    }
    selection = found;
    return found != nullptr;
}

bool TutorialManager::ShouldShowMysteryBoxOneTimeClaimable() const {
    return TutorialCompleted() &&
           !player->OneTimeClaimables.contains(LocalPlayer::OneTimeClaim::MysteryBoxClaim);
}

bool TutorialManager::ShouldShowGetFirstHealthUpgrade() const {
    return TutorialCompleted() &&
           !player->OneTimeClaimables.contains(LocalPlayer::OneTimeClaim::FirstHealthUpgrade) &&
           player->CurrentUpgradeValues.at(UpgradeablesConstants::HitPoints) == 0;
}

bool TutorialManager::ShouldShowGorathUnlockPopup() const {
    if (player->TotalMatchesPlayed < Online().numberOfMatchesToDisplayGorathUnlock ||
        player->TipsSeen.contains(GORATH_POPUP_UNLOCKED) || !TutorialCompleted())
        return false;
    // One gorath that is not owned and can be paid for in gold or in tokens is enough. Prices in
    // other currencies are passed over, so a gorath sold only for those never raises the popup.
    return std::ranges::any_of(gameData->Goraths, [&](const auto& gorath) {
        if (player->OwnedGoraths.contains(gorath->gorathData.get())) return false;
        for (const auto& [currency, amount] : gorath->gorathData->prices) {
            if (currency != GameCurrencyConstants::Gold && currency != GameCurrencyConstants::Token)
                continue;
            if (player->currency.at(currency) >= amount) return true;
        }
        return false;
    });
}

bool TutorialManager::ShouldShowFacebookLoginPopup() const {
    if (SocialNetworkSdk::instance().isLoggedIn()) return false;
    // Start-up never offers the social login to players under age, and neither do the menus.
    if (AgeGateManager::IsUnderage()) return false;
    return TutorialCompleted() &&
           IsMultipleOf(player->TotalMatchesPlayed, Online().numberOfMatchesToDisplayFBLogin);
}

bool TutorialManager::ShouldShowRateAppPopup() const {
    // Read from GameManager's profile and not from the `player` member, so this answer does not
    // depend on what SetLocalPlayer was last given.
    const LocalPlayer& profile = *GameManager::PlayerProfile().Model;
    return !profile.TipsSeen.contains(RATE_APP) &&
           profile.CurrentWinStreak >= Online().winStreakToDisplayRateApp &&
           IsMultipleOf(profile.TotalMatchesPlayed, Online().numberOfMatchesToDisplayRateApp) &&
           profile.TutorialCompleted;
}

bool TutorialManager::ShouldDisplayShowUpgradeNotification() const {
    const LocalPlayer& profile = *GameManager::PlayerProfile().Model;
    if (!profile.TutorialCompleted) return false;
    const auto& upgrades = GameManager::instance()->GameData->UpgradablesEnumProperties;
    for (const UpgradeablesConstants kind : LocalPlayer::UpgradeablesTypes) {
        const auto properties = upgrades.find(kind);
        if (properties == upgrades.end()) continue;
        const int maximum = profile.MaximumUpgradeValues.at(kind);
        // Prices are keyed by the level being left, so at level 2 of 5 the entries 2, 3 and 4 are
        // looked up. A level without an entry is skipped, and a kind at its maximum makes no pass.
        for (int level = profile.CurrentUpgradeValues.at(kind); level < maximum; ++level) {
            const auto prices = properties->second.prices.find(level);
            if (prices != properties->second.prices.end() && CanAfford(profile, prices->second))
                return true;
        }
    }
    return false;
}

bool TutorialManager::ShouldDisplayChangeLog() const {
    // Leaves before anything is stored, so the remembered version stays untouched during the
    // tutorial.
    if (!TutorialCompleted()) return false;
    const std::string version = DeviceUtility::GetBundleVersion();
    const std::string current = FormatVersionNumber(version);
    // Both sides are shortened before they are compared, so a stored "1.12.3" and a running
    // "1.12.4" count as the same version.
    const std::string stored =
        FormatVersionNumber(Preferences::GetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY));
    if (stored == current) return false;
    // Stored before the answer is given, which is what makes the next call return false.
    Preferences::SetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY, version);
    try {
        Preferences::Save();
    } catch (const std::system_error&) {
        // The change has been logged, and holds for this run.
    }
    // With no version remembered there was no update to tell about: the version is recorded, but
    // no change log is due.
    return !stored.empty();
}

std::string TutorialManager::FormatVersionNumber(const std::string& oldVersionNumber) {
    const std::size_t first = oldVersionNumber.find('.');
    if (first == std::string::npos) return oldVersionNumber;
    const std::size_t second = oldVersionNumber.find('.', first + 1);
    // With a single dot `second` is `npos`, and `substr` then returns the whole string, so "1.12"
    // stays "1.12".
    return oldVersionNumber.substr(0, second);
}

}  // namespace gorath
