/*
 * Answers the deck's questions about open, new and seen orbs, and picks an ancient unit to unlock.
 * The open and new answers are constants that ignore the player, while seen ids live in lists
 * separate from them.
 */
#include "screens/deck/DeckProgress.h"

#include <algorithm>
#include <vector>

#include "service/model/LocalPlayer.h"

namespace gorath {

namespace {

// Created on first use and kept in memory until the program ends; nothing here saves it.
std::vector<int>& SeenUnits() {
    static std::vector<int> seen;
    return seen;
}

std::vector<int>& SeenSpells() {
    static std::vector<int> seen;
    return seen;
}

}  // namespace

bool DeckProgress::IsUnitUnlocked(const LocalPlayer& /*player*/, int /*id*/) {
    return true;
}

bool DeckProgress::IsSpellUnlocked(const LocalPlayer& /*player*/, int /*id*/) {
    return true;
}

bool DeckProgress::IsUnitNew(const LocalPlayer& /*player*/, int /*id*/) {
    return false;
}

bool DeckProgress::IsSpellNew(const LocalPlayer& /*player*/, int /*id*/) {
    return false;
}

bool DeckProgress::HasSeenUnit(int id) {
    return std::ranges::count(SeenUnits(), id) > 0;
}

bool DeckProgress::HasSeenSpell(int id) {
    return std::ranges::count(SeenSpells(), id) > 0;
}

// Repeated ids are appended again, which is harmless to HasSeenUnit because it tests for a count
// above zero.
void DeckProgress::MarkUnitSeen(int id) {
    SeenUnits().push_back(id);
}

void DeckProgress::MarkSpellSeen(int id) {
    SeenSpells().push_back(id);
}

// The first pass must finish before a unit is chosen, since an unlocked one later in the order
// also rules out an offer. With a first upgrade costing 5 tokens, 5 qualify and 4 do not; a unit
// without upgrades is skipped.
std::optional<AncientUnitSelection> DeckProgress::AncientToUnlock(const LocalPlayer& player) {
    if (!player.TutorialCompleted) return std::nullopt;
    for (const auto& [unit, selection] : player.AncientUnitSelections)
        if (selection.unit->metaData.startLevel == 0 && selection.UpgradeLevel >= 1)
            return std::nullopt;
    for (const auto& [unit, selection] : player.AncientUnitSelections) {
        const auto& upgrades = selection.unit->metaData.upgrades;
        if (selection.unit->metaData.startLevel == 0 && !upgrades.empty() &&
            selection.AncientTokens >= upgrades.front().AncientTokens)
            return selection;
    }
    return std::nullopt;
}

}  // namespace gorath
