/*
 * Carries the master's decisions about towers and overcharge to the peers. Each public method only
 * sends a call; Awake ties that call to a Remote method, which checks the ids it received and then
 * acts on the tower or on CannonManager. Nothing is changed in the sending methods themselves, yet
 * the sender can rely on the new state once they return, because its own copy runs within the
 * send.
 */
#include "battle/simulation/cannons/CannonNetworkController.h"

#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/simulation/cannons/CannonController.h"
#include "battle/simulation/cannons/CannonManager.h"
#include "battle/simulation/units/UnitManager.h"

namespace gorath {
namespace {

// Turns a null from GetCannon, which has logged the id by then, into a RejectedCall, so the
// handlers can use the reference without a test of their own.
CannonController& RequireCannon(int cannonNetworkID) {
    CannonController* cannon = CannonManager::instance()->GetCannon(cannonNetworkID);
    if (cannon == nullptr) throw RejectedCall("no such tower");
    return *cannon;
}

}  // namespace

GORATH_REGISTER(CannonNetworkController);

// A call needs its Handle line here as well as its Send; the parameters of the two must match in
// order and type.
void CannonNetworkController::Awake() {
    using Self = CannonNetworkController;
    Handle(calls::StartCapturing, &Self::RemoteStartCapturing);
    Handle(calls::SetOwner, &Self::RemoteSetOwner);
    Handle(calls::AttackVillage, &Self::RemoteAttackVillage);
    Handle(calls::ClearCannonOwner, &Self::RemoteClearCannonOwner);
    Handle(calls::NeutralizeCannon, &Self::RemoteNeutralizeCannon);
    Handle(calls::StartOvercharging, &Self::RemoteStartOvercharging);
    Handle(calls::CancelOvercharge, &Self::RemoteCancelOvercharge);
    Handle(calls::ActivateOvercharge, &Self::RemoteActivateOvercharge);
}

// The begin time travels with the call so that every peer measures the capture from the same
// moment, not from the arrival of the message.
void CannonNetworkController::StartCapturing(int cannonNetworkID, std::uint8_t unitNetworkID,
                                             double beginCaptureTime) {
    Send(calls::StartCapturing, cannonNetworkID, unitNetworkID, beginCaptureTime);
}

// An unknown unit makes the call do nothing, and the tower id is then not checked at all. An
// unknown tower is rejected, but only once the unit has been found.
void CannonNetworkController::RemoteStartCapturing(int cannonNetworkID, std::uint8_t unitNetworkID,
                                                   double beginCaptureTime) {
    if (UnitController* unit = UnitManager::instance()->GetUnit(unitNetworkID)) {
        RequireCannon(cannonNetworkID).StartCapturing(*unit, beginCaptureTime);
    }
}

// Besides completing a capture, this also ends an aborted one: CannonServerController then sends
// the present owner again. Both of those uses pass false for isSpell.
void CannonNetworkController::SetOwner(int cannonNetworkID, int playerID, bool isSpell) {
    Send(calls::SetOwner, cannonNetworkID, playerID, isSpell);
}

void CannonNetworkController::RemoteSetOwner(int cannonNetworkID, int playerID, bool isSpell) {
    RequireCannon(cannonNetworkID).SetOwner(RequirePlayer(playerID), isSpell);
}

void CannonNetworkController::AttackVillage(int cannonNetworkID, int targetPlayerID,
                                            double attackTime, double impactTime) {
    Send(calls::AttackVillage, cannonNetworkID, targetPlayerID, attackTime, impactTime);
}

void CannonNetworkController::RemoteAttackVillage(int cannonNetworkID, int targetPlayerID,
                                                  double attackTime, double impactTime) {
    // Called for its check alone, since ShowAttack takes the plain id. It comes first, so a bad
    // target stops the call before the tower shows a shot.
    RequirePlayer(targetPlayerID);
    RequireCannon(cannonNetworkID).ShowAttack(targetPlayerID, attackTime, impactTime);
}

void CannonNetworkController::ClearCannonOwner(int cannonNetworkID) {
    Send(calls::ClearCannonOwner, cannonNetworkID);
}

void CannonNetworkController::RemoteClearCannonOwner(int cannonNetworkID) {
    RequireCannon(cannonNetworkID).ClearOwner();
}

void CannonNetworkController::NeutralizeCannon(int cannonNetworkID) {
    Send(calls::NeutralizeCannon, cannonNetworkID);
}

// Runs once for each tower after an overcharge has fired, and also for an aborted capture of a
// tower that had no owner.
void CannonNetworkController::RemoteNeutralizeCannon(int cannonNetworkID) {
    RequireCannon(cannonNetworkID).NeutralizeCannon();
}

void CannonNetworkController::StartOvercharging(int dominatingPlayerID,
                                                double overchargeStartTime) {
    Send(calls::StartOvercharging, dominatingPlayerID, overchargeStartTime);
}

void CannonNetworkController::RemoteStartOvercharging(int dominatingPlayerID,
                                                      double overchargeStartTime) {
    CannonManager::instance()->StartOvercharging(RequirePlayer(dominatingPlayerID),
                                                 overchargeStartTime);
}

void CannonNetworkController::CancelOvercharge() {
    Send(calls::CancelOvercharge);
}

void CannonNetworkController::RemoteCancelOvercharge() {
    CannonManager::instance()->CancelOvercharge();
}

void CannonNetworkController::ActivateOvercharge(int playerID) {
    Send(calls::ActivateOvercharge, playerID);
}

void CannonNetworkController::RemoteActivateOvercharge(int playerID) {
    // The id must be good before it goes on: on the server,
    // CannonServerManager::ActivateOvercharge looks the player up by it and dereferences the
    // result.
    RequirePlayer(playerID);
    CannonManager::instance()->ActivateOvercharge(playerID);
}

}  // namespace gorath
