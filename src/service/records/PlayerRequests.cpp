/*
 * Gives the members of the profile and claim requests their field names through pointers to
 * members. The functions keep no state and don't call each other, so one record can gain a member
 * without touching the rest.
 */
#include "service/records/PlayerRequests.h"

namespace gorath::dto::Player {

void ClaimDailyChallengeRewardRequest::Describe(Fields<ClaimDailyChallengeRewardRequest>& fields) {
    // DailyChallengeRewardSettings holds a VideoWatchedMultiplier, the setting that goes with this
    // flag.
    fields.Add("VideoWatched", &ClaimDailyChallengeRewardRequest::VideoWatched);
}

void OneTimeClaimableRequest::Describe(Fields<OneTimeClaimableRequest>& fields) {
    fields.Add("OneTimeClaimableType", &OneTimeClaimableRequest::OneTimeClaimableType);
}

void SkillsRequest::Describe(Fields<SkillsRequest>& fields) {
    fields.Add("GorathType", &SkillsRequest::GorathType);
    // Keyed by int like the SkillTree in PlayerResponse, but the values are declared as
    // SelectedSkill here and as SkillType there.
    fields.Add("SkillTree", &SkillsRequest::SkillTree);
}

void TipShownRequest::Describe(Fields<TipShownRequest>& fields) {
    fields.Add("Tip", &TipShownRequest::Tip);
}

void UpdateFacebookFriendsRequest::Describe(Fields<UpdateFacebookFriendsRequest>& fields) {
    fields.Add("FacebookIds", &UpdateFacebookFriendsRequest::FacebookIds);
}

void UpdateNameRequest::Describe(Fields<UpdateNameRequest>& fields) {
    fields.Add("Name", &UpdateNameRequest::Name);
}

void VideoAdSeenRequest::Describe(Fields<VideoAdSeenRequest>& fields) {
    fields.Add("VideoId", &VideoAdSeenRequest::VideoId);
}

void ClaimRewardForVidoeAdRequest::Describe(Fields<ClaimRewardForVidoeAdRequest>& fields) {
    fields.Add("Tip", &ClaimRewardForVidoeAdRequest::Tip);
}

}  // namespace gorath::dto::Player
