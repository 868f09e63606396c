/*
 * Turns battle events into triggers for an ordered list of scripted stories, and answers the
 * battle's questions about lanes, orbs and the AI from the state of those stories. Init loads the
 * match and connects the events, OnGameStart starts the clock, and Update then supplies clicks,
 * instants and elapsed time. The event handlers pick out the side they care about and hand over to
 * TriggerActiveStories, which walks the list until a story blocks it. Once the outcome is decided,
 * StopStories shuts off both the triggers and the stepping.
 */
#include "tutorial/CoreGameTutorialController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "gamedata/InterfaceStaticData.h"
#include "tutorial/UICoreGameTutorialController.h"

namespace gorath {
namespace {

using enum TutorialTriggerType;

/// A release this soon after a story moved on is the end of the tap that moved it, not a click.
constexpr double clickGuardSeconds = 0.5;

}  // namespace

int CoreGameTutorialController::LocalPlayerID() {
    const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
    return local ? local->playerID() : -1;
}

void CoreGameTutorialController::Describe(Fields<CoreGameTutorialController>& fields) {
    fields.Base<Component>();
}
GORATH_REGISTER(CoreGameTutorialController);

void CoreGameTutorialController::Init(int tutorialID) {
    data = InterfaceStaticData::GetTutorialMatchData(tutorialID);
    // An id without match data leaves `data` null and returns before any event is connected, so
    // the queries guarded by isTutorial() restrict nothing.
    if (!data) return;
    isVillageDamageEnabled = true;
    isAutodrawUnitsActive = isAutodrawSpellsActive = data->rules.autoDraw;
    isManaGainEnabled = data->rules.manaGain;
    stories.clear();
    // Room for all stories up front, so none is moved while the later ones are being built.
    stories.reserve(data->stories.size());
    for (const TutorialStoryData& story : data->stories) stories.emplace_back(story, *this);
    // A repeated Init rebuilds the stories but keeps the connections of the first; only OnDisable
    // clears the flag and lets them be made anew.
    if (!isInitilized) Subscribe(true);
    isInitilized = true;
}

void CoreGameTutorialController::OnGameStart() {
    // A match that is already over must not be set running again.
    if (isStopped) return;
    isTutorialRunning = true;
    // Until now the last activity stands at 0, so elapsed time would count from program start: 90
    // seconds in, a story with a delay of 5 would be due at once.
    SetLastStoryActivityTime();
}

// One list serves both directions, so whatever is connected is also disconnected. A handler for a
// further event needs its line here and nowhere else.
void CoreGameTutorialController::Subscribe(bool connect) {
    const auto link = [this, connect](auto& event, auto method) {
        if (connect) {
            event.Connect(this, method);
        } else {
            event.Disconnect(this, method);
        }
    };
    using Self = CoreGameTutorialController;
    link(InGameEvents::OnGameOver(), &Self::OnGameOver);
    link(InGameEvents::OnManaTick(), &Self::OnManaTick);
    link(InGameEvents::OnCannonAttack(), &Self::OnCannonAttack);
    link(InGameEvents::OnGorathPowerUsed(), &Self::OnGorathPowerUsed);
    link(InGameEvents::OnManaCrystalUsed(), &Self::OnManaCrystalUsed);
    link(InGameEvents::OnOverchargeBegin(), &Self::OnOverchargeBegin);
    link(InGameEvents::OnOrbActivated(), &Self::OnOrbActivated);
    link(InGameEvents::OnStartCaptureTower(), &Self::OnStartCaptureTower);
    link(InGameEvents::OnUnitReachVillage(), &Self::OnUnitReachVillage);
    link(InGameEvents::OnNotEnoughMana(), &Self::OnNotEnoughMana);
    link(InGameEvents::OnLocalUnitBattleWon(), &Self::OnLocalUnitBattleWon);
}

void CoreGameTutorialController::OnDisable() {
    if (isInitilized) Subscribe(false);
    isInitilized = false;
    // A story left pending must not carry its pause or slow motion out of the battle.
    if (isTutorial()) TutorialStory::SetTimeScale(1);
}

void CoreGameTutorialController::Update() {
    if (!isTutorialRunning) return;
    // The end of the match waits for the battle's next step, which a story that pauses the battle
    // now would never let come.
    if (IsOutcomeDecided()) return StopStories();
    if (Input::pointerUp() && SinceLastActivity() > clickGuardSeconds) {
        TriggerActiveStories(OnClick, 0);
    }
    // Comes after the click, which may have completed a story and restarted the clock; the next
    // story's delay then counts from that moment. OnTime reads the clock afresh for the same
    // reason.
    TriggerActiveStories(Instant, 0);
    TriggerActiveStories(OnTime, static_cast<float>(SinceLastActivity()));
    for (TutorialStory& story : stories) {
        // The stories' actions may end the match, and with it this step.
        if (!isTutorialRunning) return;
        story.ManualUpdate();
        // Steps the stories up to and including the first that is open and not ongoing; those
        // behind it wait. A blocking story that is not open yet does not end this loop, unlike the
        // one in TriggerActiveStories.
        if (story.isOpen() && !story.data->isOngoing) return;
    }
}

bool CoreGameTutorialController::IsOutcomeDecided() {
    if (const Ref<GameSceneController> session = FindComponent<GameSceneController>();
        session && session->isGameEnded) {
        return true;
    }
    // Catches the moment when a health has reached 0 but the session has not yet ended the game. A
    // player or stats not there yet count as undecided.
    for (const Ref<PlayerController>& player :
         {PlayerManager::GetLocalPlayer(), PlayerManager::GetRemotePlayer()}) {
        if (player && player->stats && player->stats->GetStatValue(PlayerStatType::Health) <= 0)
            return true;
    }
    return false;
}

void CoreGameTutorialController::TriggerActiveStories(TutorialTriggerType trigger, float value) {
    if (isStopped) return;
    // Events reach this method outside Update too, so the outcome is tested here as well. Before
    // OnGameStart that test is skipped, yet event triggers still reach the stories.
    if (isTutorialRunning && IsOutcomeDecided()) return StopStories();
    for (TutorialStory& story : stories) {
        // Asked again for each story, because the one before may have run actions that led to
        // StopStories.
        if (isStopped) return;
        if (story.isComplete) continue;
        // A trigger that comes before the delay is over passes the story by and is not kept: 3
        // seconds after the last activity, a story with a delay of 4 misses it and needs another
        // one.
        if (SinceLastActivity() >= story.GetDelay(trigger)) {
            // Three triggers hand their value on, the others drop it. Whole numbers travel as
            // float and come back unchanged up to 16777216.
            switch (trigger) {
                case OnManaValue: story.HandleManaValueTrigger(static_cast<int>(value)); break;
                case OnEnemyTotalHP: story.HandleEnemyTotalHP(static_cast<int>(value)); break;
                case OnTime: story.HandleTimeTrigger(value); break;
                default: story.HandleTrigger(trigger); break;
            }
        }
        // The first unfinished story that is not ongoing holds back the rest. With A ongoing and B
        // and C not, a trigger reaches A and B; only if B completes on it does C get the same
        // trigger, and then C's delay is measured from B's completion.
        if (!story.data->isOngoing && !story.isComplete) return;
    }
}

void CoreGameTutorialController::SetLastStoryActivityTime() {
    lastStoryActivityTime = Time::realtimeSinceStartup();
}

// Measured in real time, not battle time, so delays and the click guard keep running while a story
// has the battle paused.
double CoreGameTutorialController::SinceLastActivity() const {
    return Time::realtimeSinceStartup() - lastStoryActivityTime;
}

void CoreGameTutorialController::OnGameOver(const GameResults& /*results*/) {
    StopStories();
}

void CoreGameTutorialController::StopStories() {
    isTutorialRunning = false;
    isStopped = true;
    // Update can get here in an ordinary match too, once OnGameStart has run; time scale and focus
    // are then left alone.
    if (!isTutorial()) return;
    // The end of the match runs on scaled time: a pending pause must not hold it back.
    TutorialStory::SetTimeScale(1);
    if (const Ref<UICoreGameTutorialController> layer = UICoreGameTutorialController::instance()) {
        layer->RemoveFocus();
    }
}

void CoreGameTutorialController::OnManaTick(bool isLocalPlayer) {
    if (!isLocalPlayer) return;
    const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
    if (!local || !local->stats) return;
    // Passes on the mana held now, not what this tick added.
    TriggerActiveStories(OnManaValue,
                         static_cast<float>(local->stats->GetStatValue(PlayerStatType::Mana)));
}

void CoreGameTutorialController::OnCannonAttack(bool isLocalPlayer, int /*damage*/) {
    // The enumerator needs its full name, since inside the class the bare name means this method.
    // The same goes for OnNotEnoughMana.
    if (isLocalPlayer) TriggerActiveStories(TutorialTriggerType::OnCannonAttack, 0);
}

void CoreGameTutorialController::OnGorathPowerUsed(bool isLocalPlayer, bool /*free*/) {
    if (isLocalPlayer) TriggerActiveStories(OnGorathPowerActivated, 0);
}

void CoreGameTutorialController::OnManaCrystalUsed(bool isLocalPlayer, bool /*free*/) {
    if (isLocalPlayer) TriggerActiveStories(OnManaBundleActivated, 0);
}

void CoreGameTutorialController::OnOverchargeBegin(bool isLocalPlayer) {
    if (isLocalPlayer) TriggerActiveStories(OnBeginOvercharge, 0);
}

void CoreGameTutorialController::OnStartCaptureTower(bool isLocalPlayer) {
    if (isLocalPlayer) TriggerActiveStories(OnCaptureTower, 0);
}

void CoreGameTutorialController::OnUnitReachVillage(bool isLocalPlayer, int /*unitID*/,
                                                    int /*damage*/) {
    if (isLocalPlayer) TriggerActiveStories(OnEnterVillage, 0);
}

void CoreGameTutorialController::OnNotEnoughMana(bool isLocalPlayer) {
    if (isLocalPlayer) TriggerActiveStories(TutorialTriggerType::OnNotEnoughMana, 0);
}

void CoreGameTutorialController::OnOrbActivated(bool isLocalPlayer, OrbType orbType,
                                                int /*orbID*/) {
    if (isLocalPlayer) {
        if (orbType == OrbType::Unit) TriggerActiveStories(OnSpawnUnit, 0);
        if (orbType == OrbType::Spell) TriggerActiveStories(OnCastSpell, 0);
        return;
    }
    // From here on it is the other side's orb. Its spells trigger nothing; a unit makes the health
    // of the enemy units found be added up, so 300 and 450 give 750. Health lost later triggers
    // nothing until another enemy unit orb is activated.
    if (orbType != OrbType::Unit) return;
    int total = 0;
    for (const Ref<UnitController>& unit : UnitManager::instance()->GetUnits(
             LocalPlayerID(), PlayerTargetType::Enemy, 0, true, false, LaneTargetType::All)) {
        total += unit->health;
    }
    TriggerActiveStories(OnEnemyTotalHP, static_cast<float>(total));
}

// The pointer leads into `stories`, so it must not be kept across an Init, which rebuilds the
// list.
const TutorialStory* CoreGameTutorialController::FirstOpenStory() const {
    for (const TutorialStory& story : stories) {
        if (story.isOpen()) return &story;
    }
    return nullptr;
}

bool CoreGameTutorialController::HasAction(TutorialActionType actionType) const {
    if (!isTutorial()) return false;
    // Looks through every open story, so an ongoing one counts beside the one that blocks.
    for (const TutorialStory& story : stories) {
        if (story.isOpen() && story.GetAction(actionType)) return true;
    }
    return false;
}

bool CoreGameTutorialController::IsAIDisabled() const {
    if (!isTutorial()) return false;
    for (const TutorialStory& story : stories) {
        // Counts stories that are not open yet: a single one without active AI at the end of the
        // list keeps the AI off from the start until that story completes.
        if (!story.isComplete && !story.data->activeAI) return true;
    }
    return false;
}

bool CoreGameTutorialController::IsLaneAllowed(int laneID) const {
    if (!isTutorial()) return true;
    // Only the first open story in list order decides, even if a later open one names another
    // lane.
    const TutorialStory* story = FirstOpenStory();
    if (!story) return true;
    const int exclusiveLane = story->data->exclusiveLane;
    // -1 allows every lane, -2 those where the query finds enemy units, and any other value just
    // that lane: with 1, lane 1 is allowed while 0 and 2 are refused.
    if (exclusiveLane == -1) return true;
    if (exclusiveLane == -2) {
        return !UnitManager::instance()
                    ->GetUnits(LocalPlayerID(), PlayerTargetType::Enemy, laneID, false, false,
                               LaneTargetType::Targeted)
                    .empty();
    }
    return laneID == exclusiveLane;
}

// Despite its name it answers with an orb id, so compare it with -1; used as a truth value, -1
// would read as limited. The first matching action of the first open story that has one wins.
int CoreGameTutorialController::IsOrbTypeLimited(OrbType orbType) const {
    if (!isTutorial()) return -1;
    for (const TutorialStory& story : stories) {
        if (!story.isOpen()) continue;
        for (const TutorialStoryActionData& action : story.data->actions) {
            if (orbType == OrbType::Unit && action.action == TutorialActionType::LimitUnitOrbs) {
                return action.unit.orbID;
            }
            if (orbType == OrbType::Spell && action.action == TutorialActionType::LimitSpellOrbs) {
                return action.spell.orbID;
            }
        }
    }
    return -1;
}

// Does not ask for the orb type: if an open story limits units with a time of 2 and then spells
// with a time of 5, the answer is 2 for both. Without a limit it is 0.
float CoreGameTutorialController::GetLimitedOrbsSpawnTime() const {
    for (const TutorialStory& story : stories) {
        if (!story.isOpen()) continue;
        for (const TutorialStoryActionData& action : story.data->actions) {
            if (action.action == TutorialActionType::LimitUnitOrbs ||
                action.action == TutorialActionType::LimitSpellOrbs) {
                return action.spawnTime;
            }
        }
    }
    return 0;
}

bool CoreGameTutorialController::IsLaneCapturedOrAboutTo(int laneID) const {
    const Ref<PlayerController> local = PlayerManager::GetLocalPlayer();
    if (!local) return false;
    const CannonManager::CannonList& cannons = CannonManager::instance()->cannons;
    // A lane outside the list, or one with no cannon, is not an error; the units alone then
    // decide.
    if (laneID >= 0 && laneID < std::ssize(cannons) && cannons[laneID] &&
        cannons[laneID]->cannonOwner == local) {
        return true;
    }
    for (const Ref<UnitController>& unit :
         UnitManager::instance()->GetUnits(local->playerID(), PlayerTargetType::Friendly, laneID,
                                           false, false, LaneTargetType::Targeted)) {
        // A unit already past the capture point no longer counts as on its way, so from there the
        // lane depends on who owns the cannon.
        if (!unit->hasPassedCapturePoint) return true;
    }
    return false;
}

int CoreGameTutorialController::NumberOfCapturedOrAboutTo() const {
    const Ref<LaneManager> lanes = LaneManager::instance();
    const int laneCount = lanes ? static_cast<int>(lanes->laneControllers.size()) : 0;
    int count = 0;
    // Lane ids run from 0 to one less than the number of lane controllers. Each lane counts once,
    // even if it is both owned and approached: lane 0 owned and lane 2 approached give 2.
    for (int lane = 0; lane < laneCount; ++lane) count += IsLaneCapturedOrAboutTo(lane) ? 1 : 0;
    return count;
}

bool CoreGameTutorialController::IsAutoDrawActive(OrbType orbType) const {
    if (orbType == OrbType::Spell) return isAutodrawSpellsActive;
    if (orbType == OrbType::Unit) return isAutodrawUnitsActive;
    // Types other than unit and spell have no switch: they always draw, and SetIsAutoDrawActive
    // ignores them.
    return true;
}

void CoreGameTutorialController::SetIsAutoDrawActive(OrbType orbType, bool toggleBool) {
    if (orbType == OrbType::Spell) isAutodrawSpellsActive = toggleBool;
    if (orbType == OrbType::Unit) isAutodrawUnitsActive = toggleBool;
}

}  // namespace gorath
