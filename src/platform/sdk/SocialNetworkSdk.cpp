/*
 * Answers the SDK's calls from scripted fields, running login and request callbacks before the
 * call returns. A start held back by HoldStart parks its callback until FinishStart.
 */
#include "platform/sdk/SocialNetworkSdk.h"

#include <utility>

#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"

namespace gorath {
namespace {

struct Installed {
    std::unique_ptr<SocialNetworkSdk> sdk = std::make_unique<SocialNetworkSdk>();
};

}  // namespace

SocialNetworkSdk& SocialNetworkSdk::instance() {
    return *World::Get<Installed>().sdk;
}

void SocialNetworkSdk::Install(std::unique_ptr<SocialNetworkSdk> sdk) {
    World::Get<Installed>().sdk = std::move(sdk);
}

void SocialNetworkSdk::Init(Action<> onInitComplete, Action<bool> /*onHideUnity*/) {
    if (started) return SafeInvoke(onInitComplete);
    // There is room for one callback: a second Init during a held start replaces the first.
    pendingInit = std::move(onInitComplete);
}

void SocialNetworkSdk::FinishStart() {
    // Set before the callback runs, so that it already sees an initialized SDK.
    started = true;
    SafeInvoke(std::exchange(pendingInit, nullptr));
}

void SocialNetworkSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                Action<const LoginResult&> callback) {
    askedPermissions = permissions;
    ++logins;
    LoginResult result;
    switch (nextLogin) {
        case LoginAnswer::Success:
            // Stored before the callback, which may ask isLoggedIn. The other two answers leave an
            // earlier token as it was.
            token = "local-token";
            result.accessToken = token;
            break;
        case LoginAnswer::Cancelled: result.cancelled = true; break;
        case LoginAnswer::Error: result.error = "The social network could not be reached."; break;
    }
    SafeInvoke(callback, result);
}

void SocialNetworkSdk::GraphRequest(const std::string& query, Action<const GraphResult&> callback) {
    graphQueries.push_back(query);
    // "me/friends?limit=5" gets friendsReply; "me?fields=name" and whatever else gets
    // profileReply.
    SafeInvoke(callback, query.starts_with("me/friends") ? friendsReply : profileReply);
}

}  // namespace gorath
