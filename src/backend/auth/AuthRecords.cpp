#include "backend/auth/AuthRecords.h"

#include "base/reflect/Fields.h"

namespace gorath {

void PersistentAuthData::Describe(Fields<PersistentAuthData>& fields) {
    fields.Add("loginToken", &PersistentAuthData::loginToken);
    fields.Add("state", &PersistentAuthData::state);
    fields.Add("expires", &PersistentAuthData::expires);
    fields.Add("vexloId", &PersistentAuthData::vexloId);
    fields.Add("facebookAuthHash", &PersistentAuthData::facebookAuthHash);
    fields.Add("gameCenterAuthHash", &PersistentAuthData::gameCenterAuthHash);
    fields.Add("googlePlayAuthHash", &PersistentAuthData::googlePlayAuthHash);
}

void FacebookAuth::Describe(Fields<FacebookAuth>& fields) {
    fields.Add("AccessToken", &FacebookAuth::AccessToken);
}

void GameCenterAuth::Describe(Fields<GameCenterAuth>& fields) {
    fields.Add("PlayerId", &GameCenterAuth::PlayerId);
    fields.Add("PublicKeyUrl", &GameCenterAuth::PublicKeyUrl);
    fields.Add("Signature", &GameCenterAuth::Signature);
    fields.Add("Salt", &GameCenterAuth::Salt);
    fields.Add("Timestamp", &GameCenterAuth::Timestamp);
}

void AuthRequest::Describe(Fields<AuthRequest>& fields) {
    fields.Add("VexloId", &AuthRequest::VexloId);
    fields.Add("FacebookAuth", &AuthRequest::FacebookAuth);
    fields.Add("GameCenterAuth", &AuthRequest::GameCenterAuth);
    fields.Add("GooglePlayAuth", &AuthRequest::GooglePlayAuth);
}

void AuthResponse::Describe(Fields<AuthResponse>& fields) {
    fields.Add("AccessToken", &AuthResponse::AccessToken);
    fields.Add("VexloId", &AuthResponse::VexloId);
    fields.Add("ExpiresUtc", &AuthResponse::ExpiresUtc);
    fields.Add("Error", &AuthResponse::Error);
}

}  // namespace gorath
