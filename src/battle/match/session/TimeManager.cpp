#include "battle/match/session/TimeManager.h"

namespace gorath {

// TODO: not built yet.
double TimeManager::networkTime() {
    return 0;
}

}  // namespace gorath
