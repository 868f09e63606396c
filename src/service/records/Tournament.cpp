/*
 * Ties the names under which a tournament and its participants travel to the members that hold
 * them. The strings belong to the protocol, so renaming a C++ member must leave its string as it
 * is.
 */
#include "service/records/Tournament.h"

namespace gorath::dto::Common {

void TournamentParticipant::Describe(Fields<TournamentParticipant>& fields) {
    fields.Add("TournamentParticipantType", &TournamentParticipant::TournamentParticipantType);
    fields.Add("BattlePoints", &TournamentParticipant::BattlePoints);
    fields.Add("Rank", &TournamentParticipant::Rank);
    fields.Add("Rating", &TournamentParticipant::Rating);
    fields.Add("Name", &TournamentParticipant::Name);
    fields.Add("Experience", &TournamentParticipant::Experience);
    fields.Add("ParagonExperience", &TournamentParticipant::ParagonExperience);
    fields.Add("FacebookId", &TournamentParticipant::FacebookId);
}

void Tournament::Describe(Fields<Tournament>& fields) {
    fields.Add("Number", &Tournament::Number);
    fields.Add("Start", &Tournament::Start);
    fields.Add("Finish", &Tournament::Finish);
    // Each element is a TournamentParticipant, whose fields are named by its own Describe above.
    fields.Add("Participants", &Tournament::Participants);
}

}  // namespace gorath::dto::Common
