#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Offers the local player's emotes and shows both players'.
class UIEmotesPanelController : public Component {
public:
    // TODO: not built yet.
    void DisplayEmote(int /*playerID*/, int /*emoteID*/) {}
    void DisplayRandomEmote(int /*playerID*/) {}
};

}  // namespace gorath
