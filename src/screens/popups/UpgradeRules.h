#pragma once

namespace gorath {

struct LocalPlayer;
enum class UpgradeablesConstants;

/// What the profile popup offers, by the player's progress.
namespace UpgradeRules {

/// After the tutorial, when some tier of that kind between the present one and its maximum has a
/// price that the wallet covers.
bool CanAffordAnUpgrade(const LocalPlayer& player, UpgradeablesConstants kind);

}  // namespace UpgradeRules

}  // namespace gorath
