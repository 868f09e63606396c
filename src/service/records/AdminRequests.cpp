/*
 * Lists the fields of the administrative requests for gold, experience, tokens, boosters and
 * player lookup: each Describe pairs a field's name with a pointer to the member and adds it to
 * the collection it is given, so it needs no request object and reads no values.
 */
#include "service/records/AdminRequests.h"

namespace gorath::dto::Admin {

void AddGoldRequest::Describe(Fields<AddGoldRequest>& fields) {
    fields.Add("Amount", &AddGoldRequest::Amount);
}

void AddExperienceRequest::Describe(Fields<AddExperienceRequest>& fields) {
    fields.Add("Amount", &AddExperienceRequest::Amount);
}

void AddSkinTokenRequest::Describe(Fields<AddSkinTokenRequest>& fields) {
    fields.Add("Amount", &AddSkinTokenRequest::Amount);
}

void AddAncientTokensRequest::Describe(Fields<AddAncientTokensRequest>& fields) {
    fields.Add("AncientUnitId", &AddAncientTokensRequest::AncientUnitId);
    fields.Add("Amount", &AddAncientTokensRequest::Amount);
}

void AddExperienceBoosterRequest::Describe(Fields<AddExperienceBoosterRequest>& fields) {
    fields.Add("Amount", &AddExperienceBoosterRequest::Amount);
}

void GetPlayerByPlayerIdRequest::Describe(Fields<GetPlayerByPlayerIdRequest>& fields) {
    fields.Add("PlayerId", &GetPlayerByPlayerIdRequest::PlayerId);
}

}  // namespace gorath::dto::Admin
