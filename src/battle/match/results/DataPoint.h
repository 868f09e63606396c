#pragma once

#include "base/Ref.h"
#include "base/reflect/Enum.h"

namespace gorath {

class PlayerController;

GORATH_NAMED_ENUM(QVEventType, UnitDamageDealtToVillage, CannonDamageDealtToVillage, UnitOrbsPlayed,
                  SpellOrbsPlayed, GameStart, GameEnd, MaxUnitCount, VictorySize,
                  PowerBalanceChanged, OpponentDisconnected, OverchargeFired,
                  UnitSpecificSiegeDamage, UnitSpecificUnitDamage, ManaChargeUsedLocalPlayer,
                  ManaChargeUsedRemotePlayer, GorathPowerUsedLocalPlayer,
                  GorathPowerUsedRemotePlayer);

/// Something that a player did, at a time on the match clock.
struct DataPoint {
    QVEventType eventName{};
    double timeStamp = 0;
    Ref<PlayerController> player;
};

/// Something that one kind of unit did.
struct UnitDataPoint {
    int unitID = -1;
    double timeStamp = 0;
    QVEventType eventName{};
    Ref<PlayerController> player;
};

}  // namespace gorath
