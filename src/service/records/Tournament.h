#pragma once

#include "base/reflect/Fields.h"
#include "base/time/DateTime.h"
#include "service/records/WireEnums.h"

#include <string>
#include <vector>

namespace gorath::dto::Common {

struct TournamentParticipant {
    static void Describe(Fields<TournamentParticipant>& fields);

    dto::Common::TournamentParticipantType TournamentParticipantType{};
    int BattlePoints = 0;
    /// A position among the design data's tournament ranks.
    int Rank = 0;
    int Rating = 0;
    std::string Name;
    int Experience = 0;
    int ParagonExperience = 0;
    std::string FacebookId;
};

/// The tournament that a player is in.
struct Tournament {
    static void Describe(Fields<Tournament>& fields);

    int Number = 0;
    DateTime Start;
    DateTime Finish;
    std::vector<TournamentParticipant> Participants;
};

}  // namespace gorath::dto::Common
