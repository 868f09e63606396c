#pragma once

namespace gorath {

/// Asks the player's age once and answers what follows from it.
class AgeGateManager {
public:
    // TODO: not built yet.
    static bool IsUnderage() { return false; }
};

}  // namespace gorath
