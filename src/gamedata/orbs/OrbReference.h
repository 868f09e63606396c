#pragma once

namespace gorath {

struct IOrbData;

/// Names a unit or a spell by id. The battle reads the id alone.
struct OrbReference {
    int orbID = 0;
    /// The definition itself, for editing tools; the design data is read as text, with nothing to
    /// fill it in, so it stays empty in the game.
    const IOrbData* orbData = nullptr;
};

}  // namespace gorath
