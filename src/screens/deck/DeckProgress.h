#pragma once

#include <optional>

#include "service/model/AncientUnitSelection.h"

namespace gorath {

struct LocalPlayer;

/// What the deck shows of the player's progress: which orbs are open to them, which glow as new,
/// and whether an ancient unit is waiting to be unlocked.
///
/// Orbs are all open once the tutorial is over; until then the deck shows them open and none new.
class DeckProgress {
public:
    static bool IsUnitUnlocked(const LocalPlayer& player, int id);
    static bool IsSpellUnlocked(const LocalPlayer& player, int id);
    static bool IsUnitNew(const LocalPlayer& player, int id);
    static bool IsSpellNew(const LocalPlayer& player, int id);

    /// The glows tapped in this run.
    static bool HasSeenUnit(int id);
    static bool HasSeenSpell(int id);
    static void MarkUnitSeen(int id);
    static void MarkSpellSeen(int id);

    /// After the tutorial, while no ancient unit that starts locked has been unlocked: the first
    /// such unit, in the profile's order, whose tokens pay for its first upgrade.
    static std::optional<AncientUnitSelection> AncientToUnlock(const LocalPlayer& player);
};

}  // namespace gorath
