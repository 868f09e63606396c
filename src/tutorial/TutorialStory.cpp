/*
 * Moves one tutorial story from waiting to active to complete, with no way back. The trigger
 * handlers match an event against the appear trigger first and the disappear trigger second, and
 * end in MarkActive or MarkComplete. Activation runs the story's actions, then sets the battle
 * speed, the input state and the focus layer; completion sets the speed to 1, removes the focus
 * and plays the closing animations. ManualUpdate has to be called regularly, because it feeds
 * enemy units and counts the slowed time that HandleTimeTrigger adds to its longest waits. The
 * time scale is global, so stories share it.
 */
#include "tutorial/TutorialStory.h"

#include "battle/hud/UIGameController.h"
#include "battle/hud/specials/UISpecialOrbController.h"
#include "battle/hud/village/UIPizzaHPController.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/orbs/OrbNetworkManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/heroes/GorathController.h"
#include "battle/presentation/scenery/heroes/GorathManager.h"
#include "battle/simulation/units/UnitManager.h"
#include "battle/simulation/units/UnitNetworkController.h"
#include "engine/scene/Time.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "tutorial/CoreGameTutorialController.h"
#include "tutorial/UICoreGameTutorialController.h"

namespace gorath {
namespace {

using enum TutorialActionType;

/// Seconds on the match clock until a dealt orb or a queued unit is ready.
constexpr double readyDelay = 0.5;

int OpponentID() {
    const Ref<PlayerController> remote = PlayerManager::GetRemotePlayer();
    return remote ? remote->playerID() : -1;
}

/// Whether the opponent already has a unit in play there; a chosen lane looks at every lane.
bool HasEnemyOnLane(int laneID) {
    const bool anyLane = laneID < 0;
    return !UnitManager::instance()
                ->GetUnits(CoreGameTutorialController::LocalPlayerID(), PlayerTargetType::Enemy,
                           anyLane ? 0 : laneID, true, false,
                           anyLane ? LaneTargetType::All : LaneTargetType::Targeted)
                .empty();
}

// -1 and -2 are codes, resolved anew at each spawn. Both take the lane with the most units of the
// Friendly target type, -1 among the lanes with capture cannons and -2 among those with neutral
// cannons. Any other value is returned unchanged.
int ChooseLane(int laneID) {
    using namespace CoreGameTools;
    if (laneID == -1) {
        return GetLaneIDWithMostUnits(PlayerTargetType::Friendly,
                                      GetLaneWithCaptureCannons(PlayerTargetType::All, 1));
    }
    if (laneID == -2) {
        return GetLaneIDWithMostUnits(PlayerTargetType::Friendly, GetLaneWithNeutralCannons(2));
    }
    return laneID;
}

void PlayAnimation(const TutorialStoryActionData& action) {
    const Ref<GorathManager> heroes = GorathManager::instance();
    // Any target other than Friendly falls to the remote hero. A hero that is not there is skipped
    // without an error.
    const Ref<GorathController> hero =
        action.target == PlayerTargetType::Friendly ? heroes->localGorath : heroes->remoteGorath;
    if (hero) hero->TriggerAnimation(action.animation);
}

}  // namespace

// Only the addresses are kept, so both the data and the controller must outlive the story.
TutorialStory::TutorialStory(const TutorialStoryData& data, CoreGameTutorialController& controller)
    : data(&data), controller(&controller) {}

float TutorialStory::GetDelay(TutorialTriggerType triggerType) const {
    // Tests in the same order as HandleTrigger, so a kind used for both triggers yields the appear
    // delay while the story waits and the disappear delay after that.
    if (isWaiting() && triggerType == data->appear.trigger) return data->appear.delay;
    if (!isComplete && triggerType == data->disappear.trigger) return data->disappear.delay;
    return 0;
}

void TutorialStory::HandleTrigger(TutorialTriggerType trigger) {
    // The return keeps one event from moving the story two steps. If both triggers are of the same
    // kind, the first event activates the story and the second completes it.
    if (isWaiting() && trigger == data->appear.trigger) return MarkActive();
    // MarkComplete ignores a waiting story, so a disappear trigger that comes early is dropped and
    // not remembered.
    if (!isComplete && trigger == data->disappear.trigger) MarkComplete();
}

void TutorialStory::HandleTimeTrigger(float delay) {
    using enum TutorialTriggerType;
    const TutorialStoryTriggerData& appear = data->appear;
    const TutorialStoryTriggerData& disappear = data->disappear;
    // Time spent below normal speed is added to the limit: with a `maxWaitTime` of 10 and 4 slowed
    // seconds, the story appears once `delay` reaches 14.
    if (isWaiting() && appear.trigger == OnNotEnoughMana &&
        static_cast<float>(appear.maxWaitTime) + maxWaitTimeDelay <= delay) {
        return MarkActive();
    }
    // A waiting story matches here too, and then stays as it is for this call.
    if (!isComplete && disappear.trigger == OnNotEnoughMana &&
        static_cast<float>(disappear.maxWaitTime) + maxWaitTimeDelay <= delay) {
        return MarkComplete();
    }
    // OnTime compares with the plain time, without the slowed seconds: a time of 3 is due at a
    // delay of 3 whatever the speed was.
    if (isWaiting() && appear.trigger == OnTime && appear.time <= delay) return MarkActive();
    if (!isComplete && disappear.trigger == OnTime && disappear.time <= delay) MarkComplete();
}

void TutorialStory::HandleManaValueTrigger(int manaValue) {
    using enum TutorialTriggerType;
    // Reaching the threshold is enough here: with 5 configured, a mana value of 5 already fires.
    if (isWaiting() && data->appear.trigger == OnManaValue && manaValue >= data->appear.mana) {
        return MarkActive();
    }
    if (!isComplete && data->disappear.trigger == OnManaValue &&
        manaValue >= data->disappear.mana) {
        MarkComplete();
    }
}

void TutorialStory::HandleEnemyTotalHP(int totalEnemyHP) {
    using enum TutorialTriggerType;
    // The total must exceed the threshold, unlike the mana check: with 100 configured, 100 does
    // nothing and 101 fires.
    if (isWaiting() && data->appear.trigger == OnEnemyTotalHP &&
        totalEnemyHP > data->appear.enemyHP) {
        return MarkActive();
    }
    if (!isComplete && data->disappear.trigger == OnEnemyTotalHP &&
        totalEnemyHP > data->disappear.enemyHP) {
        MarkComplete();
    }
}

void TutorialStory::MarkActive() {
    // `isActive` stays true after completion, so this guard also keeps a finished story from
    // starting again and running its actions twice.
    if (isActive) return;
    isActive = true;
    ExecuteActions();
    SetTimeScale(data->timeScale);
    controller->SetIsInteractable(data->isInteractable);
    // The layer may be missing; the story then becomes active all the same, only without a focus.
    // The third argument tells the layer whether a click is what ends the story.
    if (const Ref<UICoreGameTutorialController> layer = UICoreGameTutorialController::instance()) {
        layer->SetFocus(data->focus, data->focusText(),
                        data->disappear.trigger == TutorialTriggerType::OnClick,
                        data->textBoxVertOffset, data->handToLocal);
    }
    // An ongoing story leaves the activity time alone, so the delays that HandleTimeTrigger
    // receives keep growing across its start and its end.
    if (!data->isOngoing) controller->SetLastStoryActivityTime();
}

void TutorialStory::MarkComplete() {
    if (isWaiting() || isComplete) return;
    isComplete = true;
    // Goes to 1 and not to the speed before activation, since no earlier value is kept.
    SetTimeScale(1);
    if (const Ref<UICoreGameTutorialController> layer = UICoreGameTutorialController::instance()) {
        layer->RemoveFocus();
    }
    if (!data->isOngoing) controller->SetLastStoryActivityTime();
    TriggerGorathAnimation();
}

void TutorialStory::ExecuteActions() {
    for (const TutorialStoryActionData& action : data->actions) ExecuteAction(action);
}

void TutorialStory::ExecuteAction(const TutorialStoryActionData& action) {
    // Taken from the network clock and not from the scaled game time: at network time 20, an orb
    // dealt here is ready at 20.5.
    const double readyTime = TimeManager::networkTime() + readyDelay;
    const Ref<UIGameController> hud = UIGameController::instance();
    switch (action.action) {
        case SpawnUnitOrb:
            OrbNetworkManager::instance()->DrawTutorialOrb(
                CoreGameTutorialController::LocalPlayerID(), OrbType::Unit, action.unit.orbID, 1,
                readyTime);
            break;
        case SpawnSpellOrb:
            OrbNetworkManager::instance()->DrawTutorialOrb(
                CoreGameTutorialController::LocalPlayerID(), OrbType::Spell, action.spell.orbID, 0,
                readyTime);
            break;
        case ToggleUnitAutoDraw:
            controller->SetIsAutoDrawActive(OrbType::Unit, action.enable);
            break;
        case ToggleSpellAutoDraw:
            controller->SetIsAutoDrawActive(OrbType::Spell, action.enable);
            break;
        case EnableVillageDamage:
            controller->SetIsVillageDamageEnabled(true);
            UIPizzaHPController::instance()->AnimateIn();
            break;
        case DisabledVillageDamage:
            controller->SetIsVillageDamageEnabled(false);
            UIPizzaHPController::instance()->AnimateOut();
            break;
        case ShowManaBundle:
            // Both the HUD and its button can be null, in which case the action has no effect.
            if (hud && hud->manaPotionButton) hud->manaPotionButton->AnimateIn(false);
            break;
        case ShowGorathPower:
            if (hud && hud->gorathPowerButton) hud->gorathPowerButton->AnimateIn(false);
            break;
        case PlayGorathAnimation:
            // Animations marked `onDissapear` are held back here and played by
            // TriggerGorathAnimation when the story completes.
            if (!action.onDissapear) PlayAnimation(action);
            break;
        case ToggleManaGain: controller->SetIsManaGainEnabled(action.enable); break;
        case ResetAIMana:
            PlayerNetworkController::instance()->SetStatValue(
                OpponentID(), 0, PlayerStatType::Mana, PlayerNetworkController::noLane, true);
            break;
        // Asked for while the story is active, not done once.
        case None:
        case SpawnEnemyUnit:
        case LimitUnitOrbs:
        case LimitSpellOrbs:
        case OnlySpawnOnUncaptured:
        case AbortRandomHitSpells: break;
    }
}

void TutorialStory::TriggerGorathAnimation() const {
    for (const TutorialStoryActionData* action : GetActions(PlayGorathAnimation)) {
        if (action->onDissapear) PlayAnimation(*action);
    }
}

void TutorialStory::ManualUpdate() {
    if (isOpen()) SpawnEnemyUnits();
    // Counted for waiting stories too, and with the unscaled delta, because the scaled one would
    // be 0 during a pause.
    if (Time::timeScale() < 1) maxWaitTimeDelay += Time::unscaledDeltaTime();
}

void TutorialStory::SpawnEnemyUnits() const {
    for (const TutorialStoryActionData& action : data->actions) {
        // Lanes 0 to 2 are taken as they are, and -2 and -1 are the codes that ChooseLane
        // resolves; an action with any other lane is ignored.
        if (action.action != SpawnEnemyUnit || action.laneID < -2 || action.laneID > 2) continue;
        // An enemy found in play holds back the next one, so a lost unit is replaced for as long
        // as the story is open. With a negative lane, an enemy on any lane is enough to hold it
        // back.
        if (HasEnemyOnLane(action.laneID)) continue;
        UnitNetworkController::instance()->QueueUnit(OpponentID(), action.unit.orbID,
                                                     ChooseLane(action.laneID),
                                                     TimeManager::networkTime() + readyDelay);
    }
}

const TutorialStoryActionData* TutorialStory::GetAction(TutorialActionType actionType) const {
    for (const TutorialStoryActionData& action : data->actions) {
        // Points into the story data, so the result is valid only while that list of actions stays
        // unchanged. The first match wins, and null means there is none.
        if (action.action == actionType) return &action;
    }
    return nullptr;
}

std::vector<const TutorialStoryActionData*> TutorialStory::GetActions(
    TutorialActionType actionType) const {
    std::vector<const TutorialStoryActionData*> found;
    for (const TutorialStoryActionData& action : data->actions) {
        if (action.action == actionType) found.push_back(&action);
    }
    return found;
}

void TutorialStory::SetTimeScale(float timeScale) {
    const Ref<GorathAudioManager> audio = GorathAudioManager::instance();
    const Ref<GorathAudioPlayer> player = audio ? audio->player : Ref<GorathAudioPlayer>();
    // Only exactly 0 counts as a pause. A slow-down such as 0.5 takes the other branch, which
    // resumes the sounds and leaves the camera's shake position alone.
    if (timeScale == 0) {
        if (player) player->PauseAll(true);
        if (const Ref<InGameCameraController> camera = InGameCameraController::instance()) {
            camera->ResetShakePosition();
        }
    } else if (player) {
        player->ResumeAll();
    }
    // Set even when there is no audio manager or camera, so the speed of the battle never depends
    // on them.
    Time::SetTimeScale(timeScale);
}

}  // namespace gorath
