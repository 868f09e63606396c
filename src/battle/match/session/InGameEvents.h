#pragma once

#include "base/Event.h"
#include "battle/match/results/GameResults.h"
#include "engine/scene/World.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

/// The battle's events, for those who only observe it: results, tutorial, HUD, scenery and menus.
///
/// Each accessor is followed by the operation that raises it. `isLocalPlayer` tells whether the
/// player concerned is the human at this peer, and a `unitID` is the id of a design record.
class InGameEvents {
public:
    /// The start message was handled and the intro begins.
    static Event<>& OnGameStarted() { return Hub().gameStarted; }
    static void TriggerGameStarted() { OnGameStarted()(); }

    static Event<const GameResults&>& OnGameOver() { return Hub().gameOver; }
    static void TriggerGameOver(const GameResults& results) { OnGameOver()(results); }

    /// Some seconds after the game over.
    static Event<>& ShowGameOverScreen() { return Hub().showGameOverScreen; }
    static void TriggerVictoryScreen() { ShowGameOverScreen()(); }

    static Event<>& OnGameOverScreenShown() { return Hub().gameOverScreenShown; }
    static void TriggerOnGameOverScreenShown() { OnGameOverScreenShown()(); }

    static Event<>& OnCinematicSceneDone() { return Hub().cinematicSceneDone; }
    static void CinematicDone() { OnCinematicSceneDone()(); }

    /// The player dismissed the lost-connection dialog or, in a developer start, the retry dialog.
    static Event<>& ReturnToMainMenu() { return Hub().returnToMainMenu; }
    static void TriggerReturnToMainMenu() { ReturnToMainMenu()(); }

    /// On the owner side only.
    static Event<bool, bool>& OnManaCrystalUsed() { return Hub().manaCrystalUsed; }
    static void ManaCrystalUsed(bool isLocalPlayer, bool free) {
        OnManaCrystalUsed()(isLocalPlayer, free);
    }

    /// On the owner side only.
    static Event<bool, bool>& OnGorathPowerUsed() { return Hub().gorathPowerUsed; }
    static void GorathPowerUsed(bool isLocalPlayer, bool free) {
        OnGorathPowerUsed()(isLocalPlayer, free);
    }

    static Event<bool, OrbType, int>& OnOrbActivated() { return Hub().orbActivated; }
    static void OrbActivated(bool isLocalPlayer, OrbType orbType, int orbID) {
        OnOrbActivated()(isLocalPlayer, orbType, orbID);
    }

    static Event<bool, int>& OnCannonAttack() { return Hub().cannonAttack; }
    static void TriggerCannonAttack(bool isLocalPlayer, int damage) {
        OnCannonAttack()(isLocalPlayer, damage);
    }

    static Event<bool>& OnOverchargeBegin() { return Hub().overchargeBegin; }
    static void OverchargeBegin(bool isLocalPlayer) { OnOverchargeBegin()(isLocalPlayer); }

    static Event<bool>& OnOvercharge() { return Hub().overcharge; }
    static void Overcharge(bool isLocalPlayer) { OnOvercharge()(isLocalPlayer); }

    /// Any change of mana.
    static Event<bool>& OnManaTick() { return Hub().manaTick; }
    static void ManaTick(bool isLocalPlayer) { OnManaTick()(isLocalPlayer); }

    /// A village's health changed by `amount`; the lane is -1 when it came from none.
    static Event<bool, int, int>& OnHealthChange() { return Hub().healthChange; }
    static void HealthChange(bool isLocalPlayer, int amount, int laneID) {
        OnHealthChange()(isLocalPlayer, amount, laneID);
    }

    static Event<bool>& OnStartCaptureTower() { return Hub().startCaptureTower; }
    static void StartCaptureTower(bool isLocalPlayer) { OnStartCaptureTower()(isLocalPlayer); }

    /// The unit is -1 when none captured it.
    static Event<bool, int>& OnCaptureCannon() { return Hub().captureCannon; }
    static void CaptureTower(bool isLocalPlayer, int unitID) {
        OnCaptureCannon()(isLocalPlayer, unitID);
    }

    static Event<bool, int, int>& OnUnitReachVillage() { return Hub().unitReachVillage; }
    static void UnitReachVillage(bool isLocalPlayer, int unitID, int damage) {
        OnUnitReachVillage()(isLocalPlayer, unitID, damage);
    }

    static Event<bool, int>& OnUnitKilled() { return Hub().unitKilled; }
    static void TriggerUnitKilled(bool isLocalPlayer, int unitID) {
        OnUnitKilled()(isLocalPlayer, unitID);
    }

    /// Names the attacker.
    static Event<bool, int, int>& OnUnitDealDamage() { return Hub().unitDealDamage; }
    static void UnitDealDamage(bool isLocalPlayer, int unitID, int amount) {
        OnUnitDealDamage()(isLocalPlayer, unitID, amount);
    }

    /// The local player showed an emote to a computer opponent.
    static Event<int>& OnEmoteReceived() { return Hub().emoteReceived; }
    static void EmoteReceived(int id) { OnEmoteReceived()(id); }

    static Event<bool, int, int>& OnSpellStatChange() { return Hub().spellStatChange; }
    static void TriggerSpellStatChange(bool isLocalPlayer, int spellID, int value) {
        OnSpellStatChange()(isLocalPlayer, spellID, value);
    }

    static Event<bool>& OnNotEnoughMana() { return Hub().notEnoughMana; }
    static void NotEnoughMana(bool isLocalPlayer) { OnNotEnoughMana()(isLocalPlayer); }

    /// On the master only, for either player's units.
    static Event<int>& OnLocalUnitBattleWon() { return Hub().localUnitBattleWon; }
    static void LocalUnitBattleWon(int unitID) { OnLocalUnitBattleWon()(unitID); }

private:
    static InGameEvents& Hub() { return World::Get<InGameEvents>(); }

    Event<> gameStarted;
    Event<const GameResults&> gameOver;
    Event<> showGameOverScreen;
    Event<> gameOverScreenShown;
    Event<> cinematicSceneDone;
    Event<> returnToMainMenu;
    Event<bool, bool> manaCrystalUsed;
    Event<bool, bool> gorathPowerUsed;
    Event<bool, OrbType, int> orbActivated;
    Event<bool, int> cannonAttack;
    Event<bool> overchargeBegin;
    Event<bool> overcharge;
    Event<bool> manaTick;
    Event<bool, int, int> healthChange;
    Event<bool> startCaptureTower;
    Event<bool, int> captureCannon;
    Event<bool, int, int> unitReachVillage;
    Event<bool, int> unitKilled;
    Event<bool, int, int> unitDealDamage;
    Event<int> emoteReceived;
    Event<bool, int, int> spellStatChange;
    Event<bool> notEnoughMana;
    Event<int> localUnitBattleWon;
};

}  // namespace gorath
