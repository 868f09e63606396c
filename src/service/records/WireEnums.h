#pragma once

#include "base/reflect/Enum.h"

namespace gorath::dto {

// The records of the game service live in namespaces by side: the player and what it holds in
// `Common`, whose enumerations the requests share, and each kind of request in its own (`Player`,
// `CoreGame`, `Admin` and the rest). They sit under `gorath::dto` as all our code sits under
// `gorath`; the service's own dotted namespace has no use on this side of the wire, where only the
// member names and enumeration names travel.
namespace Common {

// The game service's enumerations. They travel by name; their numbers, gaps included, fix the
// conversions to the game's own.

GORATH_NAMED_ENUM(CurrencyType, Gold = 1, Token);

GORATH_NAMED_ENUM(ConsumableType, ManaCharge = 1, PowerCharge, AncientUnit, ExperienceBoost = 5,
                  BattlePointBoost);

GORATH_NAMED_ENUM(UpgradeType, HitPoints = 1, Mana, PowerChargeCapacity, ManaChargeCapacity);

GORATH_NAMED_ENUM(RewardType, Experience = 1, Gold, HitPointUpgradeUnlock = 4, ManaUpgradeUnlock,
                  SkillUnlock, ManaCharge, PowerCharge, Token, BattlePoint, BattlePointBooster,
                  ExperienceBooster, TournamentRank, GorathPowerCapacityUpgradeUnlock,
                  ManaChargeCapacityUpgradeUnlock, ParagonExperience, RatingPoints,
                  AncientUnitToken, MysteryBox = 20);

GORATH_NAMED_ENUM(DailyChallengeRewardStateType, Unavailable = 1, Available, Claimed);

GORATH_NAMED_ENUM(TournamentParticipantType, ActivePlayer = 1, Friend, Random);

GORATH_NAMED_ENUM(SkillType, None, First, Second);

}  // namespace Common

namespace Player {

GORATH_NAMED_ENUM(SelectedSkill, None, First, Second);

}  // namespace Player

namespace CoreGame {

GORATH_NAMED_ENUM(GameStateType, Win = 1, Lose, Surrender);

}  // namespace CoreGame

}  // namespace gorath::dto
