/*
 * Holds the match requests as plain data, with a static Describe on each record. Both sides of a
 * finished match share one report type, and GameId ties the finish and double-up requests to a
 * match.
 */
#pragma once

#include "base/codec/Guid.h"
#include "base/reflect/Fields.h"
#include "service/records/WireEnums.h"

#include <optional>

namespace gorath::dto::CoreGame {

using Common::ConsumableType;

// The requests around a match.

struct StartCoreGameRequest {
    static void Describe(Fields<StartCoreGameRequest>& fields);

    // Empty is a state of its own here, distinct from an id of 0.
    std::optional<int> AncientUnit;
};

/// How one side did.
struct CoreGamePlayerReport {
    static void Describe(Fields<CoreGamePlayerReport>& fields);

    bool ArtificialIntelligence = false;
    int Rating = 0;
    GameStateType GameState{};
    int ManaChargesUsed = 0;
    int PowerChargesUsed = 0;
    int OrbsPlayed = 0;
    int RemainingHealthPoints = 0;
    int StartingHealthPoints = 0;
};

struct FinishCoreGameRequest {
    static void Describe(Fields<FinishCoreGameRequest>& fields);

    Guid GameId;
    CoreGamePlayerReport PlayersReport;
    CoreGamePlayerReport OpponentsReport;
};

struct DoubleUpRewardsRequest {
    static void Describe(Fields<DoubleUpRewardsRequest>& fields);

    Guid GameId;
};

struct UseConsumableRequest {
    static void Describe(Fields<UseConsumableRequest>& fields);

    // The type is written with its namespace because the member takes the same name, which hides
    // the alias inside the struct.
    dto::Common::ConsumableType ConsumableType{};
};

}  // namespace gorath::dto::CoreGame
