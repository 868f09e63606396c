#pragma once

#include <memory>

#include "battle/presentation/scenery/heroes/GorathState.h"
#include "engine/scene/Component.h"

namespace gorath {

struct GorathAudio;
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

    /// The hero's set, once `Init` has found it.
    const GorathAudio* gorathAudio = nullptr;
    bool isInitialized = false;
    /// The owning player's, in battle; none in the menus.
    std::shared_ptr<const PlayerGameSettings> settings;
};

}  // namespace gorath
