#pragma once

#include "battle/match/players/PlayerGameSettings.h"
#include "battle/presentation/scenery/heroes/GorathState.h"
#include "engine/scene/Component.h"

namespace gorath {

class GorathAnimationController;
class GorathAudioController;
class GorathModelController;
class GorathSkinController;

/// A hero beside its island: loads its model and passes on what it is to do.
class GorathController : public Component {
public:
    void Init(const PlayerGameSettings& settings);
    void OnStartGame();
    /// Dropped while there is no model.
    void TriggerAnimation(GorathState newState);
    void CacheControllers();
    /// For a copy of the model in the menus, which has no player.
    void InitForMenu(int /*gorathID*/) { CacheControllers(); }

    PlayerGameSettings mySettings;
    Ref<GorathSkinController> skinController;
    Ref<GorathAnimationController> animationController;
    /// The hero's voice, found in the model once its skin is on.
    Ref<GorathAudioController> audioController;
    /// The last that was asked for.
    GorathState state = GorathState::None;
    /// The load has ended, with a model or without one.
    bool isLoadDone = false;

private:
    Task CoLoad();
    void PostSkinLoadInit();

    Ref<GorathModelController> modelController;
};

}  // namespace gorath
