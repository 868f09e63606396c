#include "platform/sdk/SocialNetworkSdk.h"

#include "engine/scene/World.h"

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

}  // namespace gorath
