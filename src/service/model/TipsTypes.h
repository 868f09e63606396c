/*
 * Names the stored keys for tips and notices, and lists those that count as interface tips.
 */
#pragma once

#include <string>
#include <vector>

namespace gorath {

/// The keys under which the service remembers that a tip or an unlock notice was shown.
struct TipsTypes {
    // The text is the key, not the constant's name, and the two can differ:
    // RENAME_POPUP_NAME_CHANGED is "RenamePopupChanged". A changed text no longer matches what was
    // remembered, so the tip would count as unseen.
    static constexpr const char* UNITS_AND_SPELLS_SCREEN_UNLOCKED = "UnitsAndSpellsUnlocked";
    static constexpr const char* GORATH_POWER_CHARGES_UNLOCKED = "GorathPowerChargesUnlocked";
    static constexpr const char* UNLOCK_ANCIENT_UNIT_1 = "AncientUnitUnlock_1";
    static constexpr const char* UNLOCK_ANCIENT_UNIT_2 = "AncientUnitUnlock_2";
    static constexpr const char* UNLOCK_ANCIENT_UNIT_3 = "AncientUnitUnlock_3";
    static constexpr const char* TOURNAMENT_UNLOCKED_CELREBRATION = "TournamentUnlockedCelebration";
    static constexpr const char* TOURNAMENT_UNLOCKED = "TournamentUnlocked";
    // A key of its own, beside the numbered `AncientUnitUnlock_1` to `_3`.
    static constexpr const char* ANCIENT_UNITS_UNLOCKED = "AncientUnitsUnlock";
    static constexpr const char* MANA_CHARGES_UNLOCKED = "ManaChargesUnlocked";
    static constexpr const char* SKILL_TREE_UNLOCKED = "SkillTreeUnlocked";
    static constexpr const char* SKILL_TREE_FIRST_SELECTION = "SkillTreeFirstSelection";
    static constexpr const char* GORATH_SELECT_UNLOCKED = "GorathSelectUnlocked";
    static constexpr const char* RATE_APP = "RateApp";
    static constexpr const char* PARAGON_LEVELS_UNLOCKED = "ParagonLevelsUnlocked";
    static constexpr const char* PROFILE_POPUP_UNLOCKED = "ProfilePopupUnlocked";
    static constexpr const char* PROFILE_POPUP_SEEN_AFTER_UNLOCK = "ProfilePopupSeenAfterUnlock";
    static constexpr const char* RENAME_POPUP_NAME_CHANGED = "RenamePopupChanged";
    static constexpr const char* GORATH_POPUP_UNLOCKED = "GorathPopupUnlocked";

    // Returns seven of the eighteen keys, in a new vector on each call. A key added above is not
    // part of this list until it is named here too.
    static std::vector<std::string> GetAllUiTips() {
        return {UNITS_AND_SPELLS_SCREEN_UNLOCKED,
                GORATH_POWER_CHARGES_UNLOCKED,
                MANA_CHARGES_UNLOCKED,
                ANCIENT_UNITS_UNLOCKED,
                UNLOCK_ANCIENT_UNIT_1,
                UNLOCK_ANCIENT_UNIT_2,
                UNLOCK_ANCIENT_UNIT_3};
    }
};

}  // namespace gorath
