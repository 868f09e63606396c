#pragma once

namespace gorath {

/// Names a unit or a spell by id.
struct OrbReference {
    int orbID = 0;
};

}  // namespace gorath
