/*
 * Each record pairs plain members with a static Describe, which receives the Fields of its own
 * record type and so works without an instance.
 */
#pragma once

#include "base/reflect/Fields.h"

#include <string>

namespace gorath::dto::Admin {

// Grants and lookups that only test servers accept.

struct AddGoldRequest {
    static void Describe(Fields<AddGoldRequest>& fields);

    int Amount = 0;
};

struct AddExperienceRequest {
    static void Describe(Fields<AddExperienceRequest>& fields);

    int Amount = 0;
};

struct AddSkinTokenRequest {
    static void Describe(Fields<AddSkinTokenRequest>& fields);

    int Amount = 0;
};

struct AddAncientTokensRequest {
    static void Describe(Fields<AddAncientTokensRequest>& fields);

    int AncientUnitId = 0;
    // Counts tokens of the one unit named by AncientUnitId, so a grant for two units takes two
    // requests.
    int Amount = 0;
};

struct AddExperienceBoosterRequest {
    static void Describe(Fields<AddExperienceBoosterRequest>& fields);

    int Amount = 0;
};

struct GetPlayerByPlayerIdRequest {
    static void Describe(Fields<GetPlayerByPlayerIdRequest>& fields);

    std::string PlayerId;
};

}  // namespace gorath::dto::Admin
