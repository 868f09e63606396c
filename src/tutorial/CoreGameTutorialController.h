#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"
#include "gamedata/orbs/OrbType.h"
#include "tutorial/TutorialStory.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

struct GameResults;

/// Runs a scripted tutorial match: turns the battle's events into story triggers, steps the
/// stories in order and answers the rule queries by which the battle bends its rules. It exists in
/// every match; outside a tutorial it restricts nothing.
class CoreGameTutorialController : public Monoton<CoreGameTutorialController> {
public:
    static void Describe(Fields<CoreGameTutorialController>& fields);

    bool isTutorial() const { return data != nullptr; }
    /// -1 before the players are in.
    static int LocalPlayerID();

    /// Before the players are added.
    void Init(int tutorialID);
    /// At the start of the battle: from now on clicks, instants and times count.
    void OnGameStart();

    bool HasAction(TutorialActionType actionType) const;
    bool IsAutoDrawActive(OrbType orbType) const;
    /// The orb id that the dealer is held to, or -1.
    int IsOrbTypeLimited(OrbType orbType) const;
    float GetLimitedOrbsSpawnTime() const;
    int NumberOfCapturedOrAboutTo() const;
    /// The local player owns the lane's cannon, or has a unit on its way to it.
    bool IsLaneCapturedOrAboutTo(int laneID) const;
    bool IsAIDisabled() const;
    bool IsLaneAllowed(int laneID) const;
    bool isInteractable() const { return interactable; }

    void SetIsAutoDrawActive(OrbType orbType, bool toggleBool);
    void SetIsVillageDamageEnabled(bool toggleBool) { isVillageDamageEnabled = toggleBool; }
    void SetIsManaGainEnabled(bool value) { isManaGainEnabled = value; }
    void SetIsInteractable(bool value) { interactable = value; }
    void SetLastStoryActivityTime();

    /// Hands a trigger to the stories in order, each held back by the first that is not done.
    void TriggerActiveStories(TutorialTriggerType trigger, float value);

    const TutorialMatchData* data = nullptr;
    bool isAutodrawUnitsActive = false;
    bool isAutodrawSpellsActive = false;
    bool isVillageDamageEnabled = false;
    bool isManaGainEnabled = false;
    std::vector<TutorialStory> stories;
    bool isInitilized = false;
    /// Real time of the match start or of the last activation or completion of a story that is
    /// not ongoing.
    double lastStoryActivityTime = 0;
    bool isTutorialRunning = false;
    /// Set at game over: no trigger counts any more.
    bool isStopped = false;

private:
    void Update() override;
    void OnDisable() override;

    void Subscribe(bool connect);
    void OnGameOver(const GameResults& results);
    void OnManaTick(bool isLocalPlayer);
    void OnCannonAttack(bool isLocalPlayer, int damage);
    void OnGorathPowerUsed(bool isLocalPlayer, bool free);
    void OnManaCrystalUsed(bool isLocalPlayer, bool free);
    void OnOverchargeBegin(bool isLocalPlayer);
    void OnOrbActivated(bool isLocalPlayer, OrbType orbType, int orbID);
    void OnStartCaptureTower(bool isLocalPlayer);
    void OnUnitReachVillage(bool isLocalPlayer, int unitID, int damage);
    void OnNotEnoughMana(bool isLocalPlayer);
    void OnLocalUnitBattleWon(int /*unitID*/) {}
    void StopStories();
    /// A village has fallen or the player has surrendered, though the match may not have ended yet.
    static bool IsOutcomeDecided();
    double SinceLastActivity() const;
    const TutorialStory* FirstOpenStory() const;

    bool interactable = true;
};

}  // namespace gorath
