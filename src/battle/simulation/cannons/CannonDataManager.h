#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"

namespace gorath {

struct CannonData {
    int id = 0;
    int health = 0;
    /// Not read: a tower's damage is part of the battle tuning.
    int damage = 0;
};

/// The design records of the cannon towers.
class CannonDataManager : public Monoton<CannonDataManager> {
public:
    /// Logs and gives null for an unknown id.
    const CannonData* GetCannonData(int cannonID) const;

private:
    std::vector<CannonData> cannons{{.id = 0, .health = 5, .damage = 2}};
};

}  // namespace gorath
