#pragma once

#include <vector>

#include "battle/match/players/PlayerGameSettings.h"
#include "battle/presentation/scenery/heroes/GorathState.h"
#include "engine/animation/AnimatorId.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
struct GameResults;
class GorathAudioController;
class GorathController;
class GorathManaPotionFXController;
class GorathPowerFXController;
class GorathSkinController;
class SMBRandomIdle;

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
    /// Stops the giant's power when its cast is called off, and stands the hero idle again.
    void GiantPowerAborted(int playerID, int spellID);
    void OnGameOver(const GameResults& results);
    /// The menu idle that follows half a second after a menu copy is made.
    void DelayedMenuIdle();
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

    /// The animator's triggers, one for each state that has one.
    static constexpr int IdleInt = AnimatorId::HashOf("idle");
    static constexpr int TauntInt = AnimatorId::HashOf("taunt");
    static constexpr int GameStartInt = AnimatorId::HashOf("start");
    static constexpr int SpellCastInt = AnimatorId::HashOf("spellcast");
    static constexpr int WinInt = AnimatorId::HashOf("win");
    static constexpr int LoseInt = AnimatorId::HashOf("lose");
    static constexpr int ReactNegInt = AnimatorId::HashOf("reactnegative");
    static constexpr int ReactPosInt = AnimatorId::HashOf("reactpositive");
    static constexpr int GameStartAltInt = AnimatorId::HashOf("altstart");
    static constexpr int ManaPotionInt = AnimatorId::HashOf("manapotion");
    static constexpr int MenuIdleInt = AnimatorId::HashOf("menuidle");
    /// The animator's states that no new trigger may interrupt.
    static constexpr const char* powerStates[] = {"gorathpower", "win", "lose"};

private:
    void Awake() override;

    void InitAnimators(int gorathID);
    bool Refuses(GorathState newState) const;
    GorathState StandInFor(GorathState gorathState) const;

    Ref<GorathManaPotionFXController> manaPotionFXController;
    Ref<GorathPowerFXController> gorathPowerFXController;
    Ref<GorathAudioController> audioController;
    /// The first animator's random idle, when it has one.
    Ref<SMBRandomIdle> smbRandomIdle;
    bool isInited = false;
};

}  // namespace gorath
