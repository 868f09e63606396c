/*
 * Finds a tower's design record by a linear scan for its id; the first match wins, and the pointer
 * returned stays owned by the manager.
 */
#include "battle/simulation/cannons/CannonDataManager.h"

#include <string>

#include "base/Log.h"
#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(CannonDataManager);

const CannonData* CannonDataManager::GetCannonData(int cannonID) const {
    for (const CannonData& cannon : cannons)
        if (cannon.id == cannonID) return &cannon;
    Log::Error("Cannot find Cannon data for Cannon ID: " + std::to_string(cannonID));
    return nullptr;
}

}  // namespace gorath
