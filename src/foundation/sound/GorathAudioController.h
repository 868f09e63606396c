#pragma once

#include <optional>

#include "battle/presentation/scenery/heroes/GorathState.h"
#include "engine/scene/Component.h"

namespace gorath {

struct PlayerGameSettings;

/// Gives a hero's model its voice, from the side of the screen on which it stands.
class GorathAudioController : public Component {
public:
    /// For a hero in the menus. A developer hero, or one without an entrance sound, stays silent.
    void Init(int gorathID);
    /// For a hero in battle.
    void Init(const PlayerGameSettings& settings);

    void TriggerAudio(GorathState newState) const;
    float GetPan() const;

    bool isInitialized = false;

private:
    int heroID = 0;
    /// Unset in the menus.
    std::optional<bool> isLocalPlayer;
};

}  // namespace gorath
