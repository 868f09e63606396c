#pragma once

namespace gorath {

/// A unit's hit points as the HUD shows them.
struct UnitHPData {
    int current = 0;
    int max = 0;
    bool isLocal = false;
};

}  // namespace gorath
