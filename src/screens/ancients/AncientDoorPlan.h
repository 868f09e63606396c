#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

namespace gorath {

/// How the door screen opens: which doors show, which one is revealed, which select buttons appear
/// at once and whether the countdown runs. Worked out from the profile alone, before any door
/// loads.
struct AncientDoorPlan {
    static constexpr int doorCount = 3;
    enum class Door { Untouched, Open, Closed };

    /// All doors open, a button under each, the countdown after the last.
    bool regular = false;
    /// The door that explodes and reveals its unit; -1 for none.
    int numberToUnlock = -1;
    /// The last door already opened in the tutorial; -1 for none.
    int alreadyUnlocked = -1;
    /// The tip recorded when the revealed unit is chosen; empty for none.
    std::string tipToMark;
    std::array<Door, doorCount> doors{};
    /// Doors whose ordinary select button is spawned at once (tutorial flow).
    std::array<bool, doorCount> normalButtons{};
    /// The countdown and the continue button show from the start (tutorial flow). With nothing
    /// to reveal and nothing unlocked before, they are left as the screen's template has them.
    bool countdownAtOnce = false;
};

/// `due` tells whether a tutorial element is still to be shown.
AncientDoorPlan PlanAncientDoors(bool tutorialCompleted, const std::set<std::string>& tipsSeen,
                                 const std::function<bool(const std::string&)>& due);

}  // namespace gorath
