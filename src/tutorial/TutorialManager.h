#pragma once

#include <memory>

#include "base/Ref.h"

namespace gorath {

class GameData;
struct LocalPlayer;

/// Follows the player through the tutorial, and says what the menus unlock.
class TutorialManager : public Tracked {
public:
    // TODO: not built yet.
    void SetGameData(std::shared_ptr<GameData> /*gameData*/) {}
    void SetLocalPlayer(const std::shared_ptr<LocalPlayer>& /*player*/) {}
};

}  // namespace gorath
