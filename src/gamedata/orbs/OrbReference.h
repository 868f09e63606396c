#pragma once

namespace gorath {

/// Names a unit or a spell by id. The definition is not held beside it: the design data is read
/// as text, with nothing to fill one in, and the battle reads the id alone.
struct OrbReference {
    int orbID = 0;
};

}  // namespace gorath
