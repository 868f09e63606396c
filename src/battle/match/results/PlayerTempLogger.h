#pragma once

#include "battle/simulation/players/PlayerStatType.h"
#include "engine/scene/Component.h"

namespace gorath {

class PlayerController;

/// Records each time that a blow to this player's village changes who is in the lead.
class PlayerTempLogger : public Component {
private:
    void Start() override;

    void OnStatChanged(PlayerStatType statType);

    Ref<PlayerController> myPlayer;
    Ref<PlayerController> previousLeader;
    Ref<PlayerController> currentLeader;
};

}  // namespace gorath
