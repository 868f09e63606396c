#pragma once

namespace gorath {

struct LocalPlayer;
enum class UpgradeablesConstants;

/// What the profile popup offers, by the player's progress.
namespace UpgradeRules {

/// After the tutorial, until the free first health upgrade has been claimed and while health is at
/// its first tier.
bool ShouldShowGetFirstHealthUpgrade(const LocalPlayer& player);
/// After the tutorial, when some tier between an upgrade's present one and its maximum has a price
/// that the wallet covers.
bool ShouldDisplayShowUpgradeNotification(const LocalPlayer& player);
/// After the tutorial, when some tier of that kind between the present one and its maximum has a
/// price that the wallet covers.
bool CanAffordAnUpgrade(const LocalPlayer& player, UpgradeablesConstants kind);

}  // namespace UpgradeRules

}  // namespace gorath
