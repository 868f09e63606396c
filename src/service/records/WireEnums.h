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

enum class CurrencyType { Gold = 1, Token };
GORATH_ENUM(CurrencyType, Gold, Token);

enum class ConsumableType {
    ManaCharge = 1,
    PowerCharge,
    AncientUnit,
    ExperienceBoost = 5,
    BattlePointBoost
};
GORATH_ENUM(ConsumableType, ManaCharge, PowerCharge, AncientUnit, ExperienceBoost,
            BattlePointBoost);

enum class UpgradeType { HitPoints = 1, Mana, PowerChargeCapacity, ManaChargeCapacity };
GORATH_ENUM(UpgradeType, HitPoints, Mana, PowerChargeCapacity, ManaChargeCapacity);

enum class RewardType {
    Experience = 1,
    Gold,
    HitPointUpgradeUnlock = 4,
    ManaUpgradeUnlock,
    SkillUnlock,
    ManaCharge,
    PowerCharge,
    Token,
    BattlePoint,
    BattlePointBooster,
    ExperienceBooster,
    TournamentRank,
    GorathPowerCapacityUpgradeUnlock,
    ManaChargeCapacityUpgradeUnlock,
    ParagonExperience,
    RatingPoints,
    AncientUnitToken,
    MysteryBox = 20
};
GORATH_ENUM(RewardType, Experience, Gold, HitPointUpgradeUnlock, ManaUpgradeUnlock, SkillUnlock,
            ManaCharge, PowerCharge, Token, BattlePoint, BattlePointBooster, ExperienceBooster,
            TournamentRank, GorathPowerCapacityUpgradeUnlock, ManaChargeCapacityUpgradeUnlock,
            ParagonExperience, RatingPoints, AncientUnitToken, MysteryBox);

enum class DailyChallengeRewardStateType { Unavailable = 1, Available, Claimed };
GORATH_ENUM(DailyChallengeRewardStateType, Unavailable, Available, Claimed);

enum class TournamentParticipantType { ActivePlayer = 1, Friend, Random };
GORATH_ENUM(TournamentParticipantType, ActivePlayer, Friend, Random);

enum class SkillType { None, First, Second };
GORATH_ENUM(SkillType, None, First, Second);

}  // namespace Common

namespace Player {

enum class SelectedSkill { None, First, Second };
GORATH_ENUM(SelectedSkill, None, First, Second);

}  // namespace Player

namespace CoreGame {

enum class GameStateType { Win = 1, Lose, Surrender };
GORATH_ENUM(GameStateType, Win, Lose, Surrender);

}  // namespace CoreGame

}  // namespace gorath::dto
