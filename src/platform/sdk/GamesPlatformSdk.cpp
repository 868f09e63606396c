/*
 * Holds the games platform SDK in the World, beginning with the base class, which refuses every
 * sign-in, until Install replaces it.
 */
#include "platform/sdk/GamesPlatformSdk.h"

#include "engine/scene/World.h"

namespace gorath {
namespace {

struct InstalledGamesPlatform {
    std::unique_ptr<GamesPlatformSdk> sdk = std::make_unique<GamesPlatformSdk>();
};

}  // namespace

GamesPlatformSdk& GamesPlatformSdk::instance() {
    return *World::Get<InstalledGamesPlatform>().sdk;
}

void GamesPlatformSdk::Install(std::unique_ptr<GamesPlatformSdk> sdk) {
    // Null must not be passed, as instance() dereferences the pointer.
    World::Get<InstalledGamesPlatform>().sdk = std::move(sdk);
}

}  // namespace gorath
