/*
 * Binds the identity members to names that PlayerResponse also uses for its own Name, Country and
 * Rating.
 */
#include "service/records/FakePlayerResponse.h"

namespace gorath::dto::Player {

void FakePlayerResponse::Describe(Fields<FakePlayerResponse>& fields) {
    fields.Add("Name", &FakePlayerResponse::Name);
    fields.Add("Country", &FakePlayerResponse::Country);
    fields.Add("Rating", &FakePlayerResponse::Rating);
}

}  // namespace gorath::dto::Player
