/*
 * Binds the members of the match requests to string names through pointers to members, so a
 * description covers the type and touches no instance. FinishCoreGameRequest holds two
 * CoreGamePlayerReport members, one for each side, and both share the one report type. Each name
 * is spelled like its member but is a separate literal, so renaming a member leaves the name as it
 * was.
 */
#include "service/records/CoreGameRequests.h"

namespace gorath::dto::CoreGame {

void StartCoreGameRequest::Describe(Fields<StartCoreGameRequest>& fields) {
    fields.Add("AncientUnit", &StartCoreGameRequest::AncientUnit);
}

void CoreGamePlayerReport::Describe(Fields<CoreGamePlayerReport>& fields) {
    fields.Add("ArtificialIntelligence", &CoreGamePlayerReport::ArtificialIntelligence);
    fields.Add("Rating", &CoreGamePlayerReport::Rating);
    fields.Add("GameState", &CoreGamePlayerReport::GameState);
    fields.Add("ManaChargesUsed", &CoreGamePlayerReport::ManaChargesUsed);
    fields.Add("PowerChargesUsed", &CoreGamePlayerReport::PowerChargesUsed);
    fields.Add("OrbsPlayed", &CoreGamePlayerReport::OrbsPlayed);
    // Read together with StartingHealthPoints: 12 remaining of 30 means a net loss of 18.
    fields.Add("RemainingHealthPoints", &CoreGamePlayerReport::RemainingHealthPoints);
    fields.Add("StartingHealthPoints", &CoreGamePlayerReport::StartingHealthPoints);
}

void FinishCoreGameRequest::Describe(Fields<FinishCoreGameRequest>& fields) {
    fields.Add("GameId", &FinishCoreGameRequest::GameId);
    fields.Add("PlayersReport", &FinishCoreGameRequest::PlayersReport);
    fields.Add("OpponentsReport", &FinishCoreGameRequest::OpponentsReport);
}

void DoubleUpRewardsRequest::Describe(Fields<DoubleUpRewardsRequest>& fields) {
    fields.Add("GameId", &DoubleUpRewardsRequest::GameId);
}

void UseConsumableRequest::Describe(Fields<UseConsumableRequest>& fields) {
    fields.Add("ConsumableType", &UseConsumableRequest::ConsumableType);
}

}  // namespace gorath::dto::CoreGame
