/*
 * Drives all animators of one hero in step and adds the sounds and effects that go with each
 * state. A hero in battle is set up with its controller, which also binds the effects and listens
 * for aborted spells and the game's end; a menu copy is set up with an id alone. State changes go
 * through TriggerAnimationState, which does nothing before either Init has run, looks up the
 * trigger in the cue table and may refuse it during a power or while the match is ending.
 */
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"

#include <algorithm>
#include <string_view>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/results/GameResults.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/match/spells/SpellManager.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/heroes/SMBRandomIdle.h"
#include "battle/presentation/scenery/heroes/effects/GorathManaPotionFXController.h"
#include "battle/presentation/scenery/heroes/effects/GorathPowerFXController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorId.h"
#include "engine/scene/GameObject.h"
#include "foundation/sound/GorathAudioController.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

/// A state's trigger and clip in the animator; no trigger (0) or an empty clip where it has none.
struct Cue {
    GorathState state;
    int trigger;
    std::string_view clip;
};

using C = GorathAnimationController;
// Looked up by state, so the order of the rows is free. Triggers and clips are independent: Taunt
// can be triggered but has no clip to measure, while Idle_Win can be measured but not triggered.
constexpr Cue cues[] = {
    {GorathState::None, C::IdleInt, ""},
    {GorathState::Idle, C::IdleInt, "idle1"},
    {GorathState::Taunt, C::TauntInt, ""},
    {GorathState::GameStart, C::GameStartInt, "start"},
    {GorathState::SpellCast, C::SpellCastInt, "gorathpower"},
    {GorathState::Win, C::WinInt, "win"},
    {GorathState::Lose, C::LoseInt, "lose"},
    {GorathState::ReactionNegative, C::ReactNegInt, "negative"},
    {GorathState::ReactionPositive, C::ReactPosInt, "positive"},
    {GorathState::GameStartAlt, C::GameStartAltInt, "start_alt"},
    {GorathState::ManaPotion, C::ManaPotionInt, "manapotion"},
    {GorathState::MenuIdle, C::MenuIdleInt, "idle_menu"},
    {GorathState::Idle_Lose, 0, "idle_lose"},
    {GorathState::Idle_Win, 0, "idle_win"},
};

constexpr int giantID = 2;

// A state without a row gets an empty cue, whose trigger 0 and empty clip mean that nothing is
// played and the duration is 0.
Cue CueOf(GorathState state) {
    const auto found = std::ranges::find(cues, state, &Cue::state);
    return found == std::end(cues) ? Cue{} : *found;
}

/// Between a surrender and the game over that follows from it.
bool IsMatchEnding() {
    // Tested first, so that outside a battle neither the session nor the connector is looked up.
    if (!GorathAnimationController::IsGameScene()) return false;
    const auto session = FindComponent<GameSceneController>();
    return session && session->isGameEnded &&
           GorathConnector::instance()->state == GorathConnector::GorathConnectorState::PlayingGame;
}

}  // namespace

GORATH_REGISTER(GorathAnimationController);

void GorathAnimationController::Describe(Fields<GorathAnimationController>& fields) {
    fields.Base<Component>();
    fields.Add("anims", &GorathAnimationController::anims);
    fields.Add("hasSeparateMenuIdleAnim", &GorathAnimationController::hasSeparateMenuIdleAnim);
    fields.Add("manaPotionFXController", &GorathAnimationController::manaPotionFXController);
    fields.Add("gorathPowerFXController", &GorathAnimationController::gorathPowerFXController);
}

void GorathAnimationController::Awake() {
    audioController = GetComponent<GorathAudioController>();
    skinController = GetComponent<GorathSkinController>();
    if (anims.empty()) {
        Log::Error("This Gorath cannot find its animator! (" + gameObject()->name() + ")");
        return;
    }
    // Effects follow the hero's bones, such as the robot's beam, even when the hero is not seen.
    for (Animator* animator : anims) {
        if (animator) animator->cullWhenUnseen = false;
    }
}

// The settings are copied before anything else because InitAnimators needs the hero's id, and the
// handlers connected below compare against the player's. A hero in battle must have a mana potion
// effect; the power effect is optional.
void GorathAnimationController::Init(GorathController& controller) {
    gorathController = &controller;
    settings = controller.mySettings;
    InitAnimators(settings.gorathID);
    manaPotionFXController->Init(*this);
    if (gorathPowerFXController) gorathPowerFXController->Init(*this);
    for (Animator* animator : anims) animator->Play("Init");
    InGameEvents::OnGameOver().Connect(this, &GorathAnimationController::OnGameOver);
    SpellManager::instance()->spellAborted.Connect(this,
                                                   &GorathAnimationController::GiantPowerAborted);
}

void GorathAnimationController::Init(int gorathID) {
    InitAnimators(gorathID);
    // Without a menu idle of its own, the hero gets no trigger here and stays in the state its
    // animator starts in.
    if (hasSeparateMenuIdleAnim) {
        CallLater("DelayedMenuIdle", 0.5f, [this] { DelayedMenuIdle(); });
    }
}

void GorathAnimationController::DelayedMenuIdle() {
    TriggerAnimationState(GorathState::MenuIdle);
}

void GorathAnimationController::InitAnimators(int gorathID) {
    if (audioController) audioController->Init(gorathID);
    // Only the first animator is asked for the behaviour, which is then given all of them. With an
    // empty list at(0) throws, so isInited stays false.
    smbRandomIdle = anims.at(0)->GetBehaviour<SMBRandomIdle>();
    if (smbRandomIdle) smbRandomIdle->Init(anims);
    isInited = true;
}

void GorathAnimationController::OnStartGame() {
    TriggerAnimationState(settings.isLocalPlayer() ? GorathState::GameStart
                                                   : GorathState::GameStartAlt);
}

void GorathAnimationController::TriggerAnimationState(GorathState newState) {
    // One missing animator keeps the whole hero still, since the code below uses each entry
    // without another test.
    if (!isInited || std::ranges::any_of(anims, std::logical_not{})) return;
    // State and sound change before the checks below, so a refused state is still recorded and
    // passed to the audio: a positive reaction during a power reaches the audio but not the
    // animators.
    state = newState;
    if (audioController) audioController->TriggerAudio(newState);
    const int trigger = CueOf(StandInFor(newState)).trigger;
    if (trigger == 0 || Refuses(newState)) return;

    for (Animator* animator : anims) animator->SetTrigger(trigger);
    // The effects are bound to the hero only in battle (`Init(GorathController&)`); a menu copy
    // has none to show.
    if (!gorathController) return;
    if (newState == GorathState::SpellCast && gorathPowerFXController) {
        gorathPowerFXController->Show();
    } else if (newState == GorathState::ManaPotion) {
        manaPotionFXController->Show();
    }
}

// Tells whether the animators must ignore a state now. Once the match is ending only Win and Lose
// get through, and while a power plays the other states wait for no later turn: a refused trigger
// is dropped, not queued.
bool GorathAnimationController::Refuses(GorathState newState) const {
    const bool isVerdict = newState == GorathState::Win || newState == GorathState::Lose;
    // Only a hero in battle belongs to a match that can be ending; a menu copy skips the lookups.
    if (gorathController && !isVerdict && IsMatchEnding()) return true;
    // The first animator speaks for all, as they receive the same triggers.
    const AnimatorStateInfo current = anims.front()->currentState();
    // The verdict comes only once, so a power that ends the match must not swallow it.
    if (isVerdict && current.IsName("gorathpower")) return false;
    return std::ranges::any_of(powerStates,
                               [&](const char* name) { return current.IsName(AnimatorId(name)); });
}

// A hero without a menu idle of its own uses Idle instead, so MenuIdle then sets the Idle trigger
// and is measured by the clip "idle1". The sound is still chosen by the state that was asked for.
GorathState GorathAnimationController::StandInFor(GorathState gorathState) const {
    const bool isMissing = gorathState == GorathState::MenuIdle && !hasSeparateMenuIdleAnim;
    return isMissing ? GorathState::Idle : gorathState;
}

// Looks for an exact clip name in the first animator. The result is 0 both for a state without a
// clip and for a clip that this animator lacks.
float GorathAnimationController::GetAnimationDuration(GorathState gorathState) const {
    const std::string_view wanted = CueOf(StandInFor(gorathState)).clip;
    for (const auto& clip : anims.at(0)->clips()) {
        if (!wanted.empty() && clip->name == wanted) return clip->length;
    }
    return 0;
}

bool GorathAnimationController::IsGameScene() {
    // Only looks: asking for the root would make one in the middle of a battle.
    return FindComponent<UIController>() == nullptr;
}

// Each hero in battle hears of aborted spells, whoever cast them, so the player's id picks out its
// own. Only the hero with giantID reacts; which spell was aborted plays no part.
void GorathAnimationController::GiantPowerAborted(int playerID, int /*spellID*/) {
    if (playerID != settings.playerID || settings.gorathID != giantID) return;
    if (gorathPowerFXController) gorathPowerFXController->Stop();
    TriggerAnimationState(GorathState::Idle);
}

void GorathAnimationController::OnGameOver(const GameResults& /*results*/) {
    // Takes the same path as an aborted spell to stop a power still on show. The 0 stands for no
    // spell, as that argument is not read, and for any other hero the call returns at once.
    if (settings.isLocalPlayer()) GiantPowerAborted(settings.playerID, 0);
    // After the game is over, neither a second result nor a late aborted spell should reach this
    // hero.
    InGameEvents::OnGameOver().DisconnectAll(this);
    SpellManager::instance()->spellAborted.DisconnectAll(this);
}

}  // namespace gorath
