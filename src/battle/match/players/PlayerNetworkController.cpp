/*
 * Sends changes to a player's charges, cooldowns, stats and emotes as remote calls, and applies
 * such calls when they arrive. Each public method ends in a Send, and Awake ties each call to the
 * private Remote method that carries it out. The handlers check their arguments before they change
 * the player. Some checks apply only to calls from the other peer, since a handler can also run
 * for a call that has no sender. Cooldowns and stat changes also involve the player's warrants.
 */
#include "battle/match/players/PlayerNetworkController.h"

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/match/calls/CallChecks.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/calls/Warrants.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/players/PlayerStatsEntity.h"
#include "engine/room/RoomClient.h"

namespace gorath {
namespace {

/// A guest's cooldown begins now, as the master's clock tells it; the master holds the guest to it.
void RequireTimelyCoolDown(Warrants& warrants, PlayerStatType charge, double readyTime) {
    Require(warrants.TakeCoolDown(charge, readyTime), "a cooldown off the match clock");
}

}  // namespace

GORATH_REGISTER(PlayerNetworkController);

// A handler must take its parameters in the order in which Send passes them. SetStatValue is sent
// with a PlayerStatType but received as a plain int, which the handler has to check before it uses
// it as an enum.
void PlayerNetworkController::Awake() {
    Handle(calls::ActivateManaPotion, &PlayerNetworkController::RemoteActivateManaPotion);
    Handle(calls::ActivateGorathPower, &PlayerNetworkController::RemoteActivateGorathPower);
    Handle(calls::CoolDownManaPoition, &PlayerNetworkController::RemoteCoolDownManaPoition);
    Handle(calls::CoolDownGorathPower, &PlayerNetworkController::RemoteCoolDownGorathPower);
    Handle(calls::SendEmote, &PlayerNetworkController::RemoteSendEmote);
    Handle(calls::SetStatValue, &PlayerNetworkController::RemoteSetStatValue);
}

void PlayerNetworkController::ActivateManaPotion(int playerID) {
    Send(calls::ActivateManaPotion, playerID);
}

void PlayerNetworkController::RemoteActivateManaPotion(int playerID) {
    RequirePlayer(playerID).ActivateManaPotion();
}

void PlayerNetworkController::ActivateGorathPower(int playerID) {
    Send(calls::ActivateGorathPower, playerID);
}

void PlayerNetworkController::RemoteActivateGorathPower(int playerID) {
    RequirePlayer(playerID).ActivateGorathPower();
}

void PlayerNetworkController::CoolDownManaPotion(int playerID, double readyTime,
                                                 bool updateCharges) {
    Send(calls::CoolDownManaPoition, playerID, readyTime, updateCharges);
}

void PlayerNetworkController::RemoteCoolDownManaPoition(int playerID, double readyTime,
                                                        bool updateCharges) {
    // The time is checked before the cooldown reaches the player. Where GuestWarrants gives null
    // there is nothing to hold the call to, and the time is taken as it came.
    if (Warrants* warrants = GuestWarrants(playerID))
        RequireTimelyCoolDown(*warrants, PlayerStatType::ManaPotion, readyTime);
    RequirePlayer(playerID).CoolDownManaPotion(readyTime, updateCharges);
}

void PlayerNetworkController::CoolDownGorathPower(int playerID, double readyTime,
                                                  bool updateCharges) {
    Send(calls::CoolDownGorathPower, playerID, readyTime, updateCharges);
}

void PlayerNetworkController::RemoteCoolDownGorathPower(int playerID, double readyTime,
                                                        bool updateCharges) {
    if (Warrants* warrants = GuestWarrants(playerID))
        RequireTimelyCoolDown(*warrants, PlayerStatType::GorathPower, readyTime);
    RequirePlayer(playerID).CoolDownGorathPower(readyTime, updateCharges);
}

// The call carries the player first and the emote second, the reverse of this method's parameters.
// Both are ints, so the compiler would not notice a mix-up.
void PlayerNetworkController::SendEmote(int emoteID, int playerID) {
    Send(calls::SendEmote, playerID, emoteID);
}

void PlayerNetworkController::RemoteSendEmote(int playerID, int emoteID) {
    // The returned player is not needed; the call stands here for its check of the id.
    RequirePlayer(playerID);
    MatchLooks& looks = MatchLooks::current();
    if (IsFromPeer()) Require(looks.HasEmote(emoteID), "no such emote");
    looks.DisplayEmote(playerID, emoteID);
}

// Turns a relative change into an absolute value on the calling peer, so what travels is the
// result and not the difference: with 30 left and an amount of -5, the call carries 25.
void PlayerNetworkController::ChangeStatValue(int playerID, int amount, PlayerStatType statType,
                                              int laneID, bool resetLastUpdateTime) {
    const Ref<PlayerController> player = PlayerManager::GetPlayer(playerID);
    if (!player) return;
    // Saturating, since the other peer can set a village's health to anything.
    const double current = player->stats->GetStatValue(statType);
    // The sum is formed in double, where adding two ints is exact. 2147483647 plus 10 thus reaches
    // ToInt as 2147483657 instead of overflowing beforehand.
    SetStatValue(playerID, Math::ToInt(current + amount), statType, laneID, resetLastUpdateTime);
}

void PlayerNetworkController::SetStatValue(int playerID, int value, PlayerStatType statType,
                                           int laneID, bool resetLastUpdateTime) {
    Send(calls::SetStatValue, playerID, value, statType, laneID, resetLastUpdateTime);
}

// Despite its name, `amount` is the new value of the resource, not a change to it. The type, the
// lane and the player are checked first, because the limits further down depend on which resource
// of which player is meant.
void PlayerNetworkController::RemoteSetStatValue(int playerID, int amount, int statType, int laneID,
                                                 bool resetLastUpdateTime) {
    const auto resource = RequireEnum<PlayerStatType>(statType);
    Require(resource != PlayerStatType::None, "no such resource");
    // noLane is let past the check because it marks a change without a lane.
    if (laneID != noLane) RequireLane(laneID);
    PlayerController& player = RequirePlayer(playerID);
    PlayerStats& stats = *player.stats;
    // Mana is clamped to its bar; a village is never healed past its start, nor charges gained.
    if (const PlayerStatsEntity* stat = stats.GetStat(resource);
        stat && resource != PlayerStatType::Mana && IsFromPeer()) {
        // For a charge that began at 3, the values 0 to 3 pass and 4 is refused. Health that began
        // at 100 is refused at 101 but may arrive as -20, since only the other resources must not
        // be negative.
        Require(amount <= stat->InitialValue, "more than the resource began with");
        if (resource != PlayerStatType::Health) Require(amount >= 0, "a negative count");
    }
    // A guest's value for a player other than itself can only lower the resource: if it sends 40
    // while this peer holds 35, 35 stays. A value that the master sets itself in an online match
    // is instead reported to the player's warrants. In other cases the value goes through
    // unchanged.
    if (const CallSender* sender = RoomClient::instance().callSender();
        sender && !sender->isMaster && sender->actorNumber != playerID) {
        // The guest worked its spell's damage out from what it saw, which may be more than is left.
        amount = std::min(amount, stats.GetStatValue(resource));
    } else if (!sender && RoomClient::instance().isMasterClient() &&
               !RoomClient::instance().offlineMode()) {
        player.warrants->OnMasterSet(statType, amount);
    }
    stats.SetStatValue(amount, resource, laneID, resetLastUpdateTime);
}

}  // namespace gorath
