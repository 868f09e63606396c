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
#include "foundation/sound/GorathAudioController.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

/// A state's names in the animator; empty where it has none.
struct Cue {
    GorathState state;
    std::string_view trigger;
    std::string_view clip;
};

constexpr Cue cues[] = {
    {GorathState::None, "idle", ""},
    {GorathState::Idle, "idle", "idle1"},
    {GorathState::Taunt, "taunt", ""},
    {GorathState::GameStart, "start", "start"},
    {GorathState::SpellCast, "spellcast", "gorathpower"},
    {GorathState::Win, "win", "win"},
    {GorathState::Lose, "lose", "lose"},
    {GorathState::ReactionNegative, "reactnegative", "negative"},
    {GorathState::ReactionPositive, "reactpositive", "positive"},
    {GorathState::GameStartAlt, "altstart", "start_alt"},
    {GorathState::ManaPotion, "manapotion", "manapotion"},
    {GorathState::MenuIdle, "menuidle", "idle_menu"},
    {GorathState::Idle_Lose, "", "idle_lose"},
    {GorathState::Idle_Win, "", "idle_win"},
};

/// The animator's states that nothing may interrupt.
constexpr AnimatorId powerStates[] = {"gorathpower", "win", "lose"};
constexpr int giantID = 2;

Cue CueOf(GorathState state) {
    const auto found = std::ranges::find(cues, state, &Cue::state);
    return found == std::end(cues) ? Cue{} : *found;
}

/// Between a surrender and the game over that follows from it.
bool IsMatchEnding() {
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
        Log::Error("This Gorath cannot find its animator!");
        return;
    }
    // Effects follow the hero's bones, such as the robot's beam, even when the hero is not seen.
    for (Animator* animator : anims) {
        if (animator) animator->cullWhenUnseen = false;
    }
}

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
    if (hasSeparateMenuIdleAnim) {
        CallLater("DelayedMenuIdle", 0.5f,
                  [this] { TriggerAnimationState(GorathState::MenuIdle); });
    }
}

void GorathAnimationController::InitAnimators(int gorathID) {
    if (audioController) audioController->Init(gorathID);
    for (SMBRandomIdle* idle : anims.at(0)->GetBehaviours<SMBRandomIdle>()) idle->Init(anims);
    isInited = true;
}

void GorathAnimationController::OnStartGame() {
    TriggerAnimationState(settings.isLocalPlayer() ? GorathState::GameStart
                                                   : GorathState::GameStartAlt);
}

void GorathAnimationController::TriggerAnimationState(GorathState newState) {
    if (!isInited || std::ranges::any_of(anims, std::logical_not{})) return;
    state = newState;
    if (audioController) audioController->TriggerAudio(newState);
    const std::string_view trigger = CueOf(StandInFor(newState)).trigger;
    if (trigger.empty() || Refuses(newState)) return;

    for (Animator* animator : anims) animator->SetTrigger(trigger);
    if (!gorathController) return;
    if (newState == GorathState::SpellCast && gorathPowerFXController) {
        gorathPowerFXController->Show();
    } else if (newState == GorathState::ManaPotion) {
        manaPotionFXController->Show();
    }
}

bool GorathAnimationController::Refuses(GorathState newState) const {
    const bool isVerdict = newState == GorathState::Win || newState == GorathState::Lose;
    if (gorathController && !isVerdict && IsMatchEnding()) return true;
    const AnimatorStateInfo current = anims.front()->currentState();
    // The verdict comes only once, so a power that ends the match must not swallow it.
    if (isVerdict && current.IsName("gorathpower")) return false;
    return std::ranges::any_of(powerStates, [&](AnimatorId name) { return current.IsName(name); });
}

GorathState GorathAnimationController::StandInFor(GorathState gorathState) const {
    const bool isMissing = gorathState == GorathState::MenuIdle && !hasSeparateMenuIdleAnim;
    return isMissing ? GorathState::Idle : gorathState;
}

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

void GorathAnimationController::GiantPowerAborted(int playerID, int /*spellID*/) {
    if (playerID != settings.playerID || settings.gorathID != giantID) return;
    if (gorathPowerFXController) gorathPowerFXController->Stop();
    TriggerAnimationState(GorathState::Idle);
}

void GorathAnimationController::OnGameOver(const GameResults& /*results*/) {
    if (settings.isLocalPlayer()) GiantPowerAborted(settings.playerID, 0);
    InGameEvents::OnGameOver().DisconnectAll(this);
    SpellManager::instance()->spellAborted.DisconnectAll(this);
}

}  // namespace gorath
