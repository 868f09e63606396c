/*
 * Holds the profile and claim requests, most of them with a single member. Claimables and tips are
 * identified by strings, which is also how PlayerResponse lists them in OneTimeClaimables and
 * TipsSeen.
 */
#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "service/records/WireEnums.h"

#include <string>
#include <vector>

namespace gorath::dto::Player {

// The requests that change the profile or claim something for it.

struct ClaimDailyChallengeRewardRequest {
    static void Describe(Fields<ClaimDailyChallengeRewardRequest>& fields);

    bool VideoWatched = false;
};

struct OneTimeClaimableRequest {
    static void Describe(Fields<OneTimeClaimableRequest>& fields);

    std::string OneTimeClaimableType;
};

struct SkillsRequest {
    static void Describe(Fields<SkillsRequest>& fields);

    int GorathType = 0;
    OrderedMap<int, SelectedSkill> SkillTree;
};

struct TipShownRequest {
    static void Describe(Fields<TipShownRequest>& fields);

    std::string Tip;
};

struct UpdateFacebookFriendsRequest {
    static void Describe(Fields<UpdateFacebookFriendsRequest>& fields);

    // Strings can hold ids that are too long for a 32-bit int.
    std::vector<std::string> FacebookIds;
};

struct UpdateNameRequest {
    static void Describe(Fields<UpdateNameRequest>& fields);

    // The length bounds are settings in ServerConfiguration; the record itself can hold an empty
    // name.
    std::string Name;
};

struct VideoAdSeenRequest {
    static void Describe(Fields<VideoAdSeenRequest>& fields);

    int VideoId = 0;
};

struct ClaimRewardForVidoeAdRequest {
    static void Describe(Fields<ClaimRewardForVidoeAdRequest>& fields);

    std::string Tip;
};

}  // namespace gorath::dto::Player
