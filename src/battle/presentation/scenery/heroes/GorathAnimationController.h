#pragma once

#include <vector>

#include "battle/match/players/PlayerGameSettings.h"
#include "battle/presentation/scenery/heroes/GorathState.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
struct GameResults;
class GorathAudioController;
class GorathController;
class GorathManaPotionFXController;
class GorathPowerFXController;
class GorathSkinController;

/// Turns the states that a hero is asked for into animation, voice and effects, in battle and in
/// the menus.
class GorathAnimationController : public Component {
public:
    static void Describe(Fields<GorathAnimationController>& fields);

    /// For a hero in battle.
    void Init(GorathController& controller);
    /// For a hero in the menus, which shows no effects.
    void Init(int gorathID);

    /// Ignored before `Init`. While a power, a win or a loss is playing, the state is only noted
    /// and voiced.
    void TriggerAnimationState(GorathState newState);
    void OnStartGame();
    /// The length of the state's clip; 0 when it has none.
    float GetAnimationDuration(GorathState gorathState) const;
    /// Whether a battle is what the player sees: the menus' root is switched off then.
    static bool IsGameScene();

    std::vector<Ref<Animator>> anims;
    Ref<GorathSkinController> skinController;
    /// Both are unset in the menus.
    Ref<GorathController> gorathController;
    PlayerGameSettings settings;
    /// The last that was asked for.
    GorathState state = GorathState::None;
    bool hasSeparateMenuIdleAnim = false;

private:
    void Awake() override;

    void InitAnimators(int gorathID);
    bool Refuses(GorathState newState) const;
    GorathState StandInFor(GorathState gorathState) const;
    void GiantPowerAborted(int playerID, int spellID);
    void OnGameOver(const GameResults& results);

    Ref<GorathManaPotionFXController> manaPotionFXController;
    Ref<GorathPowerFXController> gorathPowerFXController;
    Ref<GorathAudioController> audioController;
    bool isInited = false;
};

}  // namespace gorath
