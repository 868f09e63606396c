#pragma once

#include <array>
#include <string>

#include "battle/match/calls/SenderRules.h"
#include "engine/room/RemoteCall.h"

/// Everything that one peer of a match tells the other: each call's name, wire types and sender
/// rule. Both peers must share this table. Times are seconds on the match clock.
namespace gorath::calls {

// clang-format off

// Session

/// The fields of PlayerGameSettings and the match id; see GameNetworkController::AddPlayer.
inline constexpr RemoteCall<int, std::string, std::string, float, int, int, int, int, int, int, int,
                            int, IntArray, IntArray, int, IntArray, bool, float, std::string,
                            std::string, int, int, int, std::string, int>
    AddPlayer{"RemoteAddPlayer", senders::Owner, CallTargets::AllBuffered};
/// playerID
inline constexpr RemoteCall<int>
    ReportReady{"RemoteReportReady", senders::Owner, CallTargets::AllBuffered};
/// gameStartTime
inline constexpr RemoteCall<double>
    StartGameSession{"RemoteStartGameSession", senders::Master};
/// playerID, gameStateType
inline constexpr RemoteCall<Byte, int>
    HandleGameOver{"RemoteHandleGameOver", senders::Loser};
/// pausedTime
inline constexpr RemoteCall<double>
    SetPausedTime{"RemoteSetPausedTime", senders::Master};
/// ping
inline constexpr RemoteCall<int>
    ImAlive{"RemoteImAlive", senders::Anyone, CallTargets::Others};

// Players

/// playerID, amount, statType, laneID, resetLastUpdateTime
inline constexpr RemoteCall<Byte, int, int, int, bool>
    SetStatValue{"RemoteSetStatValue", senders::StatKeeper};
/// playerID
inline constexpr RemoteCall<Byte>
    ActivateManaPotion{"RemoteActivateManaPotion", senders::Owner};
/// playerID
inline constexpr RemoteCall<Byte>
    ActivateGorathPower{"RemoteActivateGorathPower", senders::Owner};
/// playerID, readyTime, updateCharges
inline constexpr RemoteCall<Byte, double, bool>
    CoolDownManaPoition{"RemoteCoolDownManaPoition", senders::Owner};
/// playerID, readyTime, updateCharges
inline constexpr RemoteCall<Byte, double, bool>
    CoolDownGorathPower{"RemoteCoolDownGorathPower", senders::Owner};
/// playerID, emoteID
inline constexpr RemoteCall<Byte, Byte>
    SendEmote{"RemoteSendEmote", senders::Owner};

// Orbs

/// playerID, handIndex, orbType, orbID, laneID, activationTime
inline constexpr RemoteCall<Byte, Byte, Byte, int, Byte, double>
    ActivateOrb{"RemoteActivateOrb", senders::Owner};
/// playerID, orbType, orbIDs
inline constexpr RemoteCall<Byte, Byte, IntArray>
    FillDeck{"RemoteFillDeck", senders::Master};
/// playerID, orbType, orbID, deckIndex, handIndex, readyTime
inline constexpr RemoteCall<Byte, Byte, int, Byte, Byte, double>
    MoveOrbFromDeckToHand{"RemoteMoveOrbFromDeckToHand", senders::Master};
/// playerID, orbType, orbID, handIndex, readyTime
inline constexpr RemoteCall<int, Byte, int, int, double>
    DrawTutorialOrb{"RemoteDrawTutorialOrb", senders::Master};

// Spells

/// playerID, spellID, laneID, castTime
inline constexpr RemoteCall<Byte, Byte, Byte, double>
    QueueSpell{"RemoteQueueSpell", senders::OwnerWithSpell};
/// playerID, spellID, targetNetworkIDs, castTime
inline constexpr RemoteCall<Byte, int, ByteArray, double>
    AffectDestructibles{"RemoteAffectDestructibles", senders::Caster};
/// playerID, spellID, laneID, castTime
inline constexpr RemoteCall<Byte, int, int, double>
    AffectLanes{"RemoteAffectLanes", senders::Caster};
/// playerID, spellID, laneID, castTime
inline constexpr RemoteCall<Byte, int, int, double>
    RollOutSpell{"RemoteRollOutSpell", senders::Caster};
/// playerID, spellID, laneID, castTime
inline constexpr RemoteCall<Byte, int, int, double>
    LaneLaserSpell{"RemoteLaneLaserSpell", senders::Caster};
/// playerID, spellID
inline constexpr RemoteCall<Byte, int>
    AbortSpellCast{"RemoteAbortSpellCast", senders::Caster};

// Units. Spells run on their caster's peer, which is why some of these are not the master's alone:
// a guest may send them only for what one of its spells struck.

/// playerID, orbID, laneID, activationTime
inline constexpr RemoteCall<int, int, int, double>
    QueueUnit{"RemoteQueueUnit", senders::OwnerWithOrb};
/// unitNetworkID, playerID, minionID, laneID, spawnTime, laneT, customParams
inline constexpr RemoteCall<Byte, Byte, int, int, double, float, MixedArray>
    AddUnit{"RemoteAddUnit", senders::MasterOrTransformAdd};
/// networkID, laneT, speed
inline constexpr RemoteCall<Byte, float, float>
    MoveUnit{"RemoteMoveUnit", senders::Master};
/// networkID, hasDied
inline constexpr RemoteCall<Byte, bool>
    RemoveMinion{"RemoteRemoveMinion", senders::MasterOrTransform};
/// unitNetworkID, targetNetworkID, colliderType, add
inline constexpr RemoteCall<Byte, Byte, Byte, bool>
    AddOrRemoveTargetUnit{"RemoteAddOrRemoveTargetUnit", senders::Master};
/// unitNetworkID, unitStateByte, pathDistance
inline constexpr RemoteCall<Byte, Byte, float>
    ChangeState{"RemoteChangeState", senders::Master};
/// unitNetworkID, attackStartTime, unitTargetIDs
inline constexpr RemoteCall<Byte, double, ByteArray>
    StartAttack{"RemoteStartAttack", senders::Master};
/// senderNetworkID, targetNetworkID, amount
inline constexpr RemoteCall<Byte, Byte, int>
    ChangeHealth{"RemoteChangeHealth", senders::Master};
/// networkID, playerID
inline constexpr RemoteCall<Byte, Byte>
    SetPlayer{"RemoteSetPlayer", senders::Master};
/// networkID, laneID, laneT
inline constexpr RemoteCall<Byte, int, float>
    SetLane{"RemoteSetLane", senders::MasterOrMove};
/// unitNetworkID
inline constexpr RemoteCall<Byte>
    ReachVillage{"RemoteReachVillage", senders::Master};
/// unitNetworkID, isDying, removalTime
inline constexpr RemoteCall<Byte, bool, double>
    SetDying{"RemoteSetDying", senders::Master};
/// unitNetworkID, isUnderground
inline constexpr RemoteCall<Byte, bool>
    SetIsUnderground{"RemoteSetIsUnderground", senders::Master};
/// unitNetworkID, movementDisabled
inline constexpr RemoteCall<Byte, bool>
    SetMovementDisabled{"RemoteSetMovementDisabled", senders::Master};
/// unitNetworkID, battleDisabled
inline constexpr RemoteCall<Byte, bool>
    SetBattleDisabled{"RemoteSetBattleDisabled", senders::Master};
/// unitNetworkID, attackType
inline constexpr RemoteCall<Byte, Byte>
    SetAttackType{"RemoteSetAttackType", senders::Master};
/// unitNetworkID, intangibleness
inline constexpr RemoteCall<Byte, Byte>
    SetIntangibleness{"RemoteSetIntangibleness", senders::Master};
/// ownerNetworkID, abilityIndex, targets
inline constexpr RemoteCall<Byte, Byte, ByteArray>
    QueueAbility{"RemoteQueueAbility", senders::MasterOrTap};

// Cannons

/// cannonNetworkID, unitNetworkID, beginCaptureTime
inline constexpr RemoteCall<Byte, Byte, double>
    StartCapturing{"RemoteStartCapturing", senders::Master};
/// cannonNetworkID, playerID, isSpell
inline constexpr RemoteCall<Byte, Byte, bool>
    SetOwner{"RemoteSetOwner", senders::MasterOrCannonSpell};
/// cannonNetworkID
inline constexpr RemoteCall<Byte>
    ClearCannonOwner{"RemoteClearCannonOwner", senders::Master};
/// cannonNetworkID
inline constexpr RemoteCall<Byte>
    NeutralizeCannon{"RemoteNeutralizeCannon", senders::MasterOrNeutralizingSpell};
/// cannonNetworkID, targetPlayerID, attackTime, impactTime
inline constexpr RemoteCall<Byte, Byte, double, double>
    AttackVillage{"RemoteAttackVillage", senders::Master};
/// dominatingPlayerID, overchargeStartTime
inline constexpr RemoteCall<Byte, double>
    StartOvercharging{"RemoteStartOvercharging", senders::Master};
inline constexpr RemoteCall<>
    CancelOvercharge{"RemoteCancelOvercharge", senders::Master};
/// playerID
inline constexpr RemoteCall<Byte>
    ActivateOvercharge{"RemoteActivateOvercharge", senders::Master};

// Projectiles

/// senderNetworkID, targetNetworkID, projectileID
inline constexpr RemoteCall<Byte, Byte, Byte>
    InitProjectile{"RemoteInitProjectile", senders::Master};
/// senderNetworkID, damage, impactTime
inline constexpr RemoteCall<Byte, int, double>
    InitBattleMageProjectile{"RemoteInitBattleMageProjectile", senders::Master};

// clang-format on

/// The whole table, for tools that walk it.
inline constexpr auto all = std::to_array<const CallSignature*>({&AddPlayer,
                                                                 &ReportReady,
                                                                 &StartGameSession,
                                                                 &HandleGameOver,
                                                                 &SetPausedTime,
                                                                 &ImAlive,
                                                                 &SetStatValue,
                                                                 &ActivateManaPotion,
                                                                 &ActivateGorathPower,
                                                                 &CoolDownManaPoition,
                                                                 &CoolDownGorathPower,
                                                                 &SendEmote,
                                                                 &ActivateOrb,
                                                                 &FillDeck,
                                                                 &MoveOrbFromDeckToHand,
                                                                 &DrawTutorialOrb,
                                                                 &QueueSpell,
                                                                 &AffectDestructibles,
                                                                 &AffectLanes,
                                                                 &RollOutSpell,
                                                                 &LaneLaserSpell,
                                                                 &AbortSpellCast,
                                                                 &QueueUnit,
                                                                 &AddUnit,
                                                                 &MoveUnit,
                                                                 &RemoveMinion,
                                                                 &AddOrRemoveTargetUnit,
                                                                 &ChangeState,
                                                                 &StartAttack,
                                                                 &ChangeHealth,
                                                                 &SetPlayer,
                                                                 &SetLane,
                                                                 &ReachVillage,
                                                                 &SetDying,
                                                                 &SetIsUnderground,
                                                                 &SetMovementDisabled,
                                                                 &SetBattleDisabled,
                                                                 &SetAttackType,
                                                                 &SetIntangibleness,
                                                                 &QueueAbility,
                                                                 &StartCapturing,
                                                                 &SetOwner,
                                                                 &ClearCannonOwner,
                                                                 &NeutralizeCannon,
                                                                 &AttackVillage,
                                                                 &StartOvercharging,
                                                                 &CancelOvercharge,
                                                                 &ActivateOvercharge,
                                                                 &InitProjectile,
                                                                 &InitBattleMageProjectile});

}  // namespace gorath::calls
