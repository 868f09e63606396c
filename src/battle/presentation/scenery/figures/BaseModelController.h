#pragma once

#include "battle/match/players/PlayerGameSettings.h"
#include "engine/scene/Component.h"

namespace gorath {

class PlayerController;

/// Places the loaded model of a player's hero or island for that player's side.
class BaseModelController : public Component {
public:
    static void Describe(Fields<BaseModelController>& fields);

    virtual void Init(const PlayerGameSettings& settings) = 0;
    virtual void SetModelOrientation() {}

    Ref<GameObject> model;
    /// The owner. Nothing sets it yet: the settings say all that the model needs.
    Ref<PlayerController> myPlayer;

protected:
    /// Gives the side's colour to all below that has parts in it.
    void PaintForSide(bool isLocal);

    PlayerGameSettings mySettings;
};

}  // namespace gorath
