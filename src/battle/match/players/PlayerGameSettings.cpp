#include "battle/match/players/PlayerGameSettings.h"

namespace gorath {

// TODO: not built yet.
bool PlayerGameSettings::isLocalPlayer() const {
    return _isLocalPlayer;
}

}  // namespace gorath
